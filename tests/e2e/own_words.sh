#!/usr/bin/env bash
# A game of the player's own words (vpq --words FILE, a three-word file with a
# byte-order mark, CR LF line ends and a comment), answered in the any-answer
# mode by Enter (MODE any_answer) or typed by real key events (MODE keys), the
# word read off the balloon's pixels. Every balloon shows one of the file's
# words and none of the built-in list, which the reader knows as well; each
# answer destroys its speaker.
#
#   own_words.sh MODE VPQ SHAPE_WATCH SCREEN_READ SHAPE_DUMP BIND_KEYS
mode=$1
shift
source "$(dirname "$0")/../../support/session_lib.sh"
source "$(dirname "$0")/turns_lib.sh"

own_words=(図書館 日本 電車)
# Wine turns a key into text only where its keyboard layout has the key's
# character, and draws Latin letters hinted otherwise than the reader does:
# vpq.exe's own words are typed in Latin letters, and each balloon is answered
# by trying the file's words in turn (kanji reach a Windows program through the
# input method, which e2e.win32.ime types).
by_trying=
if [[ -n ${VPQ_EXE:-} && $mode == keys ]]; then
    own_words=(kanji zombie taskbar) by_trying=1
fi
readonly own_words
printf '\xef\xbb\xbf# three words of our own\r\n%s\r\n  %s\r\n\r\n%s\r\n' "${own_words[@]}" \
    >"$e2e_scratch/words.txt"
export VPQ_WORDS_FILE=$e2e_scratch/words.txt
# vpq.exe under Wine takes the file by its Windows name (Wine's drive Z: is /).
words_arg=$VPQ_WORDS_FILE
[[ -z ${VPQ_EXE:-} ]] || words_arg=Z:${VPQ_WORDS_FILE//\//\\}

# read_own_word: the balloon's word, into WORD; a failure unless it is the file's.
read_own_word() {
    read_balloon
    local word
    for word in "${own_words[@]}"; do
        [[ $WORD == "$word" ]] && return 0
    done
    e2e_fail "the balloon says $WORD, which is not a word of the file (${own_words[*]})"
}

declare -A seen=()
case $mode in
    any_answer) e2e_start --words "$words_arg" x ;;
    keys) e2e_start --words "$words_arg" ;;
    *) e2e_fail "no such mode: $mode" ;;
esac
# answer_by_trying: types the file's words in turn, each followed by Enter,
# until one destroys the speaker (its word, into WORD); true if one did, false
# if the balloon timed out first; a failure if none of them was its word.
answer_by_trying() {
    local word kills=$E2E_KILLS timeouts=$E2E_TIMEOUTS deadline
    for word in "${own_words[@]}"; do
        type_word "$word"
        xdotool key Return
        wait_field is_empty 3 "is not emptied by Enter"
        # A wrong word leaves the balloon speaking; give the judge a moment to
        # see a burst or a timeout.
        deadline=$(e2e_after 1)
        while ((E2E_KILLS == kills && E2E_TIMEOUTS == timeouts)) && e2e_next "$deadline"; do :; done
        if ((E2E_KILLS > kills)); then
            WORD=$word
            return 0
        fi
        ((E2E_TIMEOUTS == timeouts)) || return 1
    done
    e2e_fail "none of the file's words (${own_words[*]}) answered the balloon"
}

for ((turn = 1, timed_out = 0; turn <= 3; turn++)); do
    wait_balloon 30
    kills=$E2E_KILLS
    if [[ -n $by_trying ]]; then
        if ! answer_by_trying; then
            ((++timed_out <= 3)) || e2e_fail "three balloons timed out while the words were tried"
            turn=$((turn - 1))
            continue
        fi
    else
        read_own_word
        [[ $mode == any_answer ]] || type_word "$WORD"
        xdotool key Return
    fi
    seen[$WORD]=1
    wait_destroyed "$kills" "answering \"$WORD\""
    e2e_note "balloon $turn said \"$WORD\"; the answer destroyed its zombie"
done
e2e_note "the balloons showed ${#seen[@]} of the file's three words: ${!seen[*]}"
