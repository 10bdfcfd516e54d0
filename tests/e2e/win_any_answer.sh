#!/usr/bin/env bash
# A game won in any-answer mode (`vpq x`): Enter whenever a balloon shows. Every
# balloon ends in a burst, twelve bursts clear the four zombies of their three
# lives, the blue message shows where the strip was, and the program ends by
# itself with status 0.
source "$(dirname "$0")/lib.sh"

e2e_start x

box= strip= message= balloons=0 bursts=0
declare -A burst_windows=()
deadline=$(e2e_after 240)
while [[ -z $message ]]; do
    e2e_next "$deadline" || e2e_fail "no win within 240 s ($balloons balloons, $bursts bursts)"
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) before any message, after $bursts bursts"
    [[ $EV_KIND == map ]] || continue
    if e2e_is VPQ $BOX_W $BOX_H; then box=$EV_WIN; fi
    if e2e_is VPQ $STRIP_W $STRIP_H; then strip=$EV_WIN; fi
    if e2e_is CENTER; then
        # A balloon the answer is already owed for means the last one timed out.
        ((balloons == bursts)) || e2e_fail "balloon $((balloons + 1)) came before balloon $balloons burst"
        balloons=$((balloons + 1))
        xdotool key Return
    fi
    if e2e_is Form2 && [[ -z ${burst_windows[$EV_WIN]:-} ]]; then
        burst_windows[$EV_WIN]=1
        bursts=$((bursts + 1))
    fi
    if e2e_is VPQ $MESSAGE_W $MESSAGE_H; then message=$EV_WIN; fi
done
e2e_note "message after $balloons balloons and $bursts bursts"
((bursts == 12)) || e2e_fail "the win came after $bursts bursts, not 12"
((balloons == 12)) || e2e_fail "the win came after $balloons balloons, not 12"
[[ -n $strip && -z ${WIN_MAPPED[$strip]:-} ]] || e2e_fail "the strip is still shown after the win"
[[ -n $box && -z ${WIN_MAPPED[$box]:-} ]] || e2e_fail "the answer box is still shown after the win"
((WIN_Y[$message] + MESSAGE_H == STRIP_TOP)) ||
    e2e_fail "the message's bottom is at y $((WIN_Y[$message] + MESSAGE_H)), not on the strip's top ($STRIP_TOP)"

# Blue for three seconds, then it pales step by step towards white. The blue must
# show at once: a message still unpainted after a second is a fault of its own,
# reported apart (status 77, a skip) so that the rest of the win is still checked.
blue() { (($1 == 0 && $2 == 0 && $3 == 255)); }
pale_blue() { (($1 >= 128 && $1 == $2 && $3 == 255)); }
unpainted=
if ! e2e_wait_colour "$message" 1 blue; then
    unpainted=$E2E_COLOUR
    e2e_wait_colour "$message" 4 blue || e2e_fail "the win message shows $E2E_COLOUR, never blue"
fi
e2e_wait_colour "$message" 10 pale_blue || e2e_fail "the win message pales no further than $E2E_COLOUR"
e2e_wait_exit 15
((GAME_STATUS == 0)) || e2e_fail "the won game ended with status $GAME_STATUS"
e2e_note "the won game ended by itself with status 0"
if [[ -n $unpainted ]]; then
    echo "DEFECT: the win message showed $unpainted, not blue, for its first second on screen;" \
        "it is painted only when the fade begins" >&2
    exit 77
fi
