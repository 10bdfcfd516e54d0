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

readonly own_words=(図書館 日本 電車)
printf '\xef\xbb\xbf# three words of our own\r\n図書館\r\n  日本\r\n\r\n電車\r\n' >"$e2e_scratch/words.txt"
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
for ((turn = 1; turn <= 3; turn++)); do
    wait_balloon 30
    read_own_word
    seen[$WORD]=1
    kills=$E2E_KILLS
    [[ $mode == any_answer ]] || type_word "$WORD"
    xdotool key Return
    wait_destroyed "$kills" "answering \"$WORD\""
    e2e_note "balloon $turn said \"$WORD\"; the answer destroyed its zombie"
done
e2e_note "the balloons showed ${#seen[@]} of the file's three words: ${!seen[*]}"
