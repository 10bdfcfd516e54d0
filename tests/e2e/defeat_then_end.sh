#!/usr/bin/env bash
# A game nobody answers: every balloon times out and the seventh timeout loses.
# Then the red message stands on the strip, the horde grows to twenty, and End
# from the popup menu of a zombie ends the program at once with status 0.
source "$(dirname "$0")/../../support/session_lib.sh"

e2e_start

most_before=0
next_count=$(e2e_after 0.5)
deadline=$(e2e_after 90)
# Until the message: the turns, and the heads now and then.
while [[ -z $message ]]; do
    e2e_past "$deadline" && e2e_fail "no defeat message within 90 s ($E2E_TIMEOUTS timeouts seen)"
    if e2e_next "$(e2e_min "$deadline" "$next_count")"; then
        [[ -n $GAME_STATUS ]] && e2e_fail "the game ended by itself (status $GAME_STATUS)"
        ((E2E_KILLS + E2E_BURSTS == 0)) || e2e_fail "a zombie destroyed although nothing was typed"
    else
        # Counted every half second; the game may take longer to show its strip.
        if [[ -n $strip ]]; then
            heads=$(e2e_heads "$strip")
            ((heads > most_before)) && most_before=$heads
            ((heads <= 10)) || e2e_fail "$heads zombies stand in the strip before the defeat"
        fi
        next_count=$(e2e_after 0.5)
    fi
done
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
lingering() {
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended by itself after the defeat (status $GAME_STATUS)"
    if [[ $EV_KIND == map && ${WIN_ROLE[$EV_WIN]:-} == centre ]]; then e2e_fail "a balloon after the defeat"; fi
}
# All walk at one speed and never turn, so zombies close together facing the
# same way stay a clump for good; the judge tells the heads of a clump apart
# while each shows a pixel of its own, but two in the very same place are one.
# Twenty is the count to see; after a minute, eighteen or nineteen at most is
# such heads, and passes (the table's twenty is the behaviour tests' to say).
most=0
deadline=$(e2e_after 60)
while ((most < 20)); do
    if e2e_past "$deadline"; then
        ((most >= 18)) || e2e_fail "at most $most zombies seen standing within 60 s of the defeat"
        e2e_note "at most $most heads seen apart in 60 s: the rest walk in clumps"
        break
    fi
    e2e_events_for 0.3 lingering
    heads=$(e2e_heads "$strip")
    ((heads <= 20)) || e2e_fail "$heads zombies stand in the strip, more than twenty"
    ((heads > most)) && most=$heads
done
((most < 20)) || e2e_note "twenty zombies stand in the strip"

# A right click on a zombie's head opens the menu (a pop-up window of the game's);
# its last entry is End. A moment with no head wholly on the screen passes.
menu=
for attempt in 1 2 3 4 5; do
    x='' y=
    line=$(e2e_click_head "$strip" 3) || e2e_fail "the judge did not answer a click"
    read -r x y _ <<<"$line" || true
    if [[ -z ${x:-} ]]; then
        e2e_events_for 0.2
        continue
    fi
    # The click landed on the head: the menu comes however late the game reads it.
    deadline=$(e2e_after 10)
    while e2e_next "$deadline"; do
        e2e_is_menu && break 2
    done
    e2e_note "right click at $x,$y opened no menu within 10 s (attempt $attempt)"
done
[[ -n $menu ]] || e2e_fail "a right click on a zombie opens no menu"
if [[ -n ${E2E_SHOT_DIR:-} ]]; then
    import -window root "$E2E_SHOT_DIR/defeat-menu.png" 2>/dev/null || true
fi
xdotool key Up
if [[ -n ${E2E_SHOT_DIR:-} ]]; then
    import -window root "$E2E_SHOT_DIR/defeat-menu-end.png" 2>/dev/null || true
fi
xdotool key Return
# At once: within a second the strip and the message are gone (or the program,
# and its windows with it), and the program has ended. Under Wine the process's
# end waits for Wine's own teardown after the game's (VPQ_EXIT_SECONDS), which
# a loaded machine makes slow.
deadline=$(e2e_after 1)
while [[ -z $GAME_STATUS && -n ${WIN_MAPPED[$strip]:-}${WIN_MAPPED[$message]:-} ]]; do
    e2e_next "$deadline" || e2e_fail "the strip or the message still shows 1 s after End"
done
e2e_wait_exit "${VPQ_EXIT_SECONDS:-1}"
((GAME_STATUS == 0)) || e2e_fail "End gave exit status $GAME_STATUS"
e2e_note "End from the menu ended the game with status 0"
