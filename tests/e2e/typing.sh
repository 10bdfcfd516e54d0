#!/usr/bin/env bash
# Typing as a player does, with real key events into the focused answer box: the
# word is read off the balloon's pixels. A wrong word is emptied from the box and
# leaves the balloon speaking; the right word then destroys the speaker in a
# burst. A second balloon answered wrongly stays until it times out, with no
# burst.
source "$(dirname "$0")/lib.sh"

# The answer box's text field, in the box's own pixels.
readonly FIELD="18 12 81 13"
# An empty field shows at most its caret; two typed kanji cover far more.
readonly EMPTY_INK=15 TYPED_INK=40

box= strip= center=
watch_event() {
    e2e_track
    [[ $EV_KIND == map ]] || return 0
    if e2e_is VPQ $BOX_W $BOX_H; then box=$EV_WIN; fi
    if e2e_is VPQ $STRIP_W $STRIP_H; then strip=$EV_WIN; fi
    if e2e_is CENTER; then center=$EV_WIN; fi
}

# wait_balloon SECONDS: until a balloon is shown.
wait_balloon() {
    local deadline
    deadline=$(e2e_after "$1")
    until [[ -n $center && -n ${WIN_MAPPED[$center]:-} ]]; do
        e2e_next "$deadline" || e2e_fail "no balloon within $1 s"
        watch_event
    done
}

# field_ink: the dark pixels in the answer box's text field now.
field_ink() {
    # shellcheck disable=SC2086
    "$SCREEN_READ" ink "$box" $FIELD || e2e_fail "cannot read the answer box"
}

# wait_field CHECK SECONDS WHAT: until the field's ink passes CHECK (a function).
wait_field() {
    local deadline ink
    deadline=$(e2e_after "$2")
    until ink=$(field_ink) && "$1" "$ink"; do
        e2e_past "$deadline" && e2e_fail "the answer box $3 within $2 s (ink $ink)"
        e2e_events_for 0.05 watch_event
    done
}
shows_text() { (($1 >= TYPED_INK)); }
is_empty() { (($1 <= EMPTY_INK)); }

# type_word WORD: real key presses, one a character, into the focused window.
type_word() {
    local keys
    keys=$("$BIND_KEYS" "$1") || e2e_fail "cannot bind keys for $1"
    # shellcheck disable=SC2086
    xdotool key --delay 30 $keys
    wait_field shows_text 3 "does not show the typed \"$1\""
}

# read_balloon: the word on the balloon, into WORD.
read_balloon() {
    e2e_read_word "$center" watch_event
    e2e_note "the balloon says $WORD (distance $E2E_WORD_BEST, next $E2E_WORD_NEXT)"
}

# answer_wrongly: a word of the list that is not the balloon's, and Enter.
answer_wrongly() {
    WRONG=注意
    [[ $WORD == "$WRONG" ]] && WRONG=問題
    type_word "$WRONG"
    xdotool key Return
    local kills=$E2E_KILLS bursts=$E2E_BURSTS
    wait_field is_empty 3 "is not emptied by Enter"
    [[ -n ${WIN_MAPPED[$center]:-} ]] || e2e_fail "a wrong answer took the balloon away"
    ((E2E_KILLS == kills && E2E_BURSTS == bursts)) || e2e_fail "a wrong answer destroyed a zombie"
}

e2e_start
wait_balloon 20
[[ -n $box ]] || e2e_fail "no answer box"
read_balloon
answer_wrongly
e2e_note "\"$WRONG\" was wrong: the box was emptied, the balloon stays"

type_word "$WORD"
xdotool key Return
deadline=$(e2e_after 3)
while ((E2E_KILLS == 0)); do
    e2e_next "$deadline" || e2e_fail "typing \"$WORD\" destroyed no zombie"
    watch_event
done
# Its burst, unless the speaker stood half beyond the screen's left edge.
deadline=$(e2e_after 2)
while ((E2E_BURSTS < E2E_BURSTS_OWED)); do
    e2e_next "$deadline" || e2e_fail "typing \"$WORD\" set off no burst"
    watch_event
done
e2e_note "typing \"$WORD\" destroyed its zombie ($E2E_BURSTS burst seen)"

# The next balloon, answered wrongly, goes only by its timeout and sets off nothing.
wait_balloon 20
read_balloon
answer_wrongly
kills=$E2E_KILLS bursts=$E2E_BURSTS
deadline=$(e2e_after 5)
while [[ -n ${WIN_MAPPED[$center]:-} ]]; do
    e2e_next "$deadline" || e2e_fail "the wrongly answered balloon did not time out"
    watch_event
done
e2e_events_for 0.5 watch_event
((E2E_KILLS == kills && E2E_BURSTS == bursts)) || e2e_fail "the timed-out balloon destroyed a zombie"
[[ -n ${WIN_MAPPED[$box]:-} && -n ${WIN_MAPPED[$strip]:-} ]] || e2e_fail "the timeout ended the game"
e2e_note "the wrongly answered balloon timed out without a burst"
