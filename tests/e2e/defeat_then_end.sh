#!/usr/bin/env bash
# A game nobody answers: every balloon times out and the seventh timeout loses.
# Then the red message stands on the strip, the horde grows to twenty, and End
# from the popup menu of a zombie ends the program at once with status 0.
source "$(dirname "$0")/../../support/session_lib.sh"

# Until the message nothing is destroyed and the game plays on; after it no
# balloon shows, and the game still plays on until End is chosen.
end_chosen=
e2e_on_event() {
    [[ -z $GAME_STATUS || -n $end_chosen ]] || e2e_fail "the game ended by itself (status $GAME_STATUS)"
    ((E2E_KILLS + E2E_BURSTS == 0)) || e2e_fail "a zombie destroyed although nothing was typed"
    if [[ -n $message && $EV_KIND == map && ${WIN_ROLE[$EV_WIN]:-} == centre ]]; then
        e2e_fail "a balloon after the defeat"
    fi
}
# heads_counted LIMIT: the heads in the strip, counted every half second into
# most (never more than LIMIT); false until the next count is due.
heads_counted() {
    [[ -n $strip ]] && e2e_past "$next_count" || return 1
    next_count=$(e2e_after 0.5)
    heads=$(e2e_heads "$strip")
    ((heads <= $1)) || e2e_fail "$heads zombies stand in the strip, more than $1"
    ((heads > most)) && most=$heads
    return 0
}
defeat_shown() { heads_counted 10 || true; [[ -n $message ]]; }
twenty_seen() { heads_counted 20 && ((most >= 20)); }
strip_and_message_gone() { [[ -n $GAME_STATUS || -z ${WIN_MAPPED[$strip]:-}${WIN_MAPPED[$message]:-} ]]; }

e2e_start
most=0 next_count=0
e2e_wait 90 "no defeat message" defeat_shown
most_before=$most
timeouts=$E2E_TIMEOUTS
e2e_note "defeat message after $timeouts timeouts; at most $most_before zombies seen standing before it"
[[ -n $strip ]] || e2e_fail "the strip was never shown"
((timeouts == 7)) || e2e_fail "the defeat came after $timeouts timeouts, not 7"
[[ "${WIN_W[$strip]} ${WIN_H[$strip]}" == "$STRIP_W $STRIP_H" ]] ||
    e2e_fail "the strip is ${WIN_W[$strip]} x ${WIN_H[$strip]}, not $STRIP_W x $STRIP_H"

# The red message is the game's size, centred on the strip, its bottom on the
# strip's top.
[[ "${WIN_W[$message]} ${WIN_H[$message]}" == "$MESSAGE_W $MESSAGE_H" ]] ||
    e2e_fail "the message is ${WIN_W[$message]} x ${WIN_H[$message]}, not $MESSAGE_W x $MESSAGE_H"
((WIN_Y[$message] + MESSAGE_H == STRIP_TOP)) ||
    e2e_fail "the message's bottom is at y $((WIN_Y[$message] + MESSAGE_H)), not on the strip's top ($STRIP_TOP)"
((WIN_X[$message] == STRIP_X + (STRIP_W - MESSAGE_W) / 2)) ||
    e2e_fail "the message's left edge is at x ${WIN_X[$message]}, not centred"
red() { (($1 == 255 && $2 == 0 && $3 == 0)); }
e2e_wait_colour "$message" 3 red || e2e_fail "the defeat message shows $E2E_COLOUR, not red"
[[ -n ${WIN_MAPPED[$strip]:-} ]] || e2e_fail "the strip went away with the defeat"

# The horde grows to twenty: ten more climb out of the taskbar and walk on.
# All walk at one speed and never turn, so zombies close together facing the
# same way stay a clump for good; the judge tells the heads of a clump apart
# while each shows a pixel of its own, but two in the very same place are one.
# Twenty is the count to see; after a minute, eighteen or nineteen at most is
# such heads, and passes (the table's twenty is the behaviour tests' to say).
most=0
if ! e2e_until 60 twenty_seen; then
    ((most >= 18)) || e2e_fail "at most $most zombies seen standing within 60 s of the defeat"
    e2e_note "at most $most heads seen apart in 60 s: the rest walk in clumps"
else
    e2e_note "twenty zombies stand in the strip"
fi

# A right click on a zombie's head opens the menu (a pop-up window of the game's)
# however late the game reads it; its last entry is End. A moment with no head
# wholly on the screen passes.
shown=$E2E_MENUS_SHOWN
e2e_wait 5 "no zombie's head on the stage to click" e2e_figure_clicked 3
e2e_wait 10 "no menu from a right click on a zombie at ${E2E_CLICKED% *}" e2e_menu_since "$shown"
e2e_shot menu
xdotool key Up
e2e_shot menu-end
end_chosen=1
xdotool key Return
# At once: within a second the strip and the message are gone (or the program,
# and its windows with it), and the program has ended. Under Wine the process's
# end waits for Wine's own teardown after the game's (VPQ_EXIT_SECONDS), which
# a loaded machine makes slow.
e2e_wait 1 "no hiding of the strip and the message after End" strip_and_message_gone
e2e_wait_exit "${VPQ_EXIT_SECONDS:-1}"
((GAME_STATUS == 0)) || e2e_fail "End gave exit status $GAME_STATUS"
e2e_note "End from the menu ended the game with status 0"
