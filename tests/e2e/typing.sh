#!/usr/bin/env bash
# Typing as a player does, with real key events into the focused answer box: the
# word is read off the balloon's pixels. A wrong word is emptied from the box and
# leaves the balloon speaking; the right word then destroys the speaker in a
# burst. A second balloon answered wrongly stays until it times out, with no
# burst.
source "$(dirname "$0")/../../support/session_lib.sh"
source "$(dirname "$0")/turns_lib.sh"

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
wait_destroyed 0 "typing \"$WORD\""
e2e_note "typing \"$WORD\" destroyed its zombie ($E2E_BURSTS burst seen)"

# The next balloon, answered wrongly, goes only by its timeout and sets off
# nothing: the judge settles its turn as timed out once the balloon after it
# shows.
wait_balloon 20
read_balloon
answer_wrongly
wrong_balloon=$E2E_BALLOONS bursts=$E2E_BURSTS
e2e_wait 10 "no end of the wrongly answered balloon's turn" e2e_turn_settled "$wrong_balloon"
[[ $(e2e_turn_end "$wrong_balloon") == timed_out ]] || e2e_fail "the wrongly answered balloon was answered"
((E2E_BURSTS == bursts)) || e2e_fail "the timed-out balloon set off a burst"
[[ -n ${WIN_MAPPED[$box]:-} && -n ${WIN_MAPPED[$strip]:-} ]] || e2e_fail "the timeout ended the game"
e2e_note "the wrongly answered balloon timed out without a burst"
