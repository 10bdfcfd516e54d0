#!/usr/bin/env bash
# A game won in any-answer mode (`vpq x`): Enter whenever a balloon shows. Every
# balloon ends with its speaker destroyed in a burst, twelve clear the four
# zombies of their three lives, the blue message shows where the strip was, and
# the program ends by itself with status 0. The strip lay on the taskbar's edge,
# the box centred on the stage, each burst started at its speaker.
source "$(dirname "$0")/../../support/session_lib.sh"

# Until the message: Enter whenever a balloon shows, and no balloon times out.
e2e_on_event() {
    [[ -n $message ]] && return 0
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) before any message, after $E2E_KILLS kills"
    ((E2E_TIMEOUTS == 0)) || e2e_fail "balloon $((E2E_BALLOONS - 1)) timed out although Enter was pressed"
    if [[ $EV_KIND == map && ${WIN_ROLE[$EV_WIN]:-} == centre ]]; then xdotool key Return; fi
    # Where the box and the strip showed: Wine moves a window it closes to the
    # screen's corner first.
    if [[ $EV_KIND == map && $EV_WIN == "$box" ]]; then box_x=${WIN_X[$box]}; fi
    if [[ $EV_KIND == map && $EV_WIN == "$strip" ]]; then strip_y=${WIN_Y[$strip]}; fi
}
message_shown() { [[ -n $message ]]; }
# bursts_at_speakers: the judge finds each burst of a speaker wholly on the
# stage starting at its middle, from the burst's own first outline.
bursts_at_speakers() {
    local said
    said=$(e2e_ask check bursts_at_speakers)
    [[ -z $said ]] || e2e_fail "$said"
}

e2e_start x
box_x='' strip_y=''
e2e_wait 240 "no win" message_shown
e2e_note "message after $E2E_BALLOONS balloons, $E2E_KILLS zombies destroyed, $E2E_BURSTS bursts seen" \
    "($((E2E_KILLS - E2E_BURSTS_OWED)) of them at a screen edge)"
((E2E_KILLS == 12)) || e2e_fail "the win came after $E2E_KILLS zombies destroyed, not 12"
((E2E_BALLOONS == 12)) || e2e_fail "the win came after $E2E_BALLOONS balloons, not 12"
((E2E_BURSTS >= E2E_BURSTS_OWED && E2E_BURSTS <= E2E_KILLS)) ||
    e2e_fail "$E2E_BURSTS bursts seen for $E2E_KILLS zombies destroyed, $E2E_BURSTS_OWED of them well on the screen"
[[ -n $strip && -z ${WIN_MAPPED[$strip]:-} ]] || e2e_fail "the strip is still shown after the win"
[[ "${WIN_W[$strip]} ${WIN_H[$strip]}" == "$STRIP_W $STRIP_H" ]] ||
    e2e_fail "the strip was ${WIN_W[$strip]} x ${WIN_H[$strip]}, not $STRIP_W x $STRIP_H"
[[ "${WIN_W[$box]} ${WIN_H[$box]}" == "$BOX_W $BOX_H" ]] ||
    e2e_fail "the answer box was ${WIN_W[$box]} x ${WIN_H[$box]}, not $BOX_W x $BOX_H"
[[ "${WIN_W[$message]} ${WIN_H[$message]}" == "$MESSAGE_W $MESSAGE_H" ]] ||
    e2e_fail "the message is ${WIN_W[$message]} x ${WIN_H[$message]}, not $MESSAGE_W x $MESSAGE_H"
[[ -n $box && -z ${WIN_MAPPED[$box]:-} ]] || e2e_fail "the answer box is still shown after the win"
((strip_y == STRIP_TOP)) || e2e_fail "the strip lay at y $strip_y, not on the taskbar's edge ($STRIP_TOP)"
centred_x=$((E2E_STAGE_X + (STRIP_W - BOX_W) / 2))
((box_x - centred_x <= E2E_SCALE && centred_x - box_x <= E2E_SCALE)) ||
    e2e_fail "the answer box lay at x $box_x, not centred on the stage ($centred_x)"
bursts_at_speakers
e2e_note "the bursts of the speakers wholly on the stage started at their middles"
((WIN_Y[$message] + MESSAGE_H == STRIP_TOP)) ||
    e2e_fail "the message's bottom is at y $((WIN_Y[$message] + MESSAGE_H)), not on the strip's top ($STRIP_TOP)"

# Blue for three seconds, then it pales step by step towards white. The blue must
# show at once, while the game sleeps through its three seconds: the X server
# paints the window's colour itself.
blue() { (($1 == 0 && $2 == 0 && $3 == 255)); }
pale_blue() { (($1 >= 128 && $1 == $2 && $3 == 255)); }
e2e_wait_colour "$message" 1 blue || e2e_fail "the win message shows $E2E_COLOUR, not blue, on its first second"
e2e_wait_colour "$message" 10 pale_blue || e2e_fail "the win message pales no further than $E2E_COLOUR"
e2e_wait_exit 15
((GAME_STATUS == 0)) || e2e_fail "the won game ended with status $GAME_STATUS"
e2e_note "the won game ended by itself with status 0"
