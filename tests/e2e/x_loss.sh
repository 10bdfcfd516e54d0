#!/usr/bin/env bash
# The X server goes away while the game is at PLACE. The game ends by itself,
# well within a second and so without sleeping through a pause first, with
# status 1 (not a crash) and one line on stderr naming the cause.
#
#   x_loss.sh PLACE VPQ SHAPE_WATCH SCREEN_READ SHAPE_DUMP BIND_KEYS
#
# PLACE is one of: playing (a balloon shown), menu (the popup menu open),
# version_box (the version box open), win_pause (the three seconds of blue after
# a win), fade (the win message paling), lingering (the horde walking on after a
# defeat). Runs on a desktop of run-desktop.sh, whose X server it kills.
place=$1
shift
source "$(dirname "$0")/../../support/session_lib.sh"
source "$(dirname "$0")/hostile_lib.sh"

server_pid=$(e2e_x_server_pid) || e2e_fail "cannot tell which process serves DISPLAY $DISPLAY"
# Late enough to tell a prompt end from one after the 3 s pause or a 200 ms fade
# step, with room for a loaded machine.
readonly PROMPT_SECONDS=1

# In any-answer play, Enter whenever a balloon shows; the game ends nowhere
# before the X server goes. The strip's outlines are counted, to see the horde
# walk.
strip_outlines=0
e2e_on_event() {
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) before the X server went"
    [[ $EV_KIND == shape && $EV_WIN == "${strip:-}" ]] && strip_outlines=$((strip_outlines + 1))
    [[ -n $any_answer && $EV_KIND == map && ${WIN_ROLE[$EV_WIN]:-} == centre ]] || return 0
    xdotool key Return
}
# horde_walks: the strip has changed its outline since the message showed.
horde_walks() { ((strip_outlines > outlines_at_message)); }

any_answer=
case $place in
    win_pause | fade) any_answer=1 && e2e_start_beside x ;;
    playing | menu | version_box | lingering) e2e_start_beside ;;
    *) e2e_fail "no such place: $place" ;;
esac

paler() { (($1 > 0 && $1 == $2 && $3 == 255)); }
case $place in
    playing)
        e2e_wait 20 "no balloon" e2e_role_shown center
        ;;
    menu)
        e2e_wait 10 "no answer box" e2e_role_shown box
        e2e_wait 20 "no balloon" e2e_role_shown center
        e2e_open_menu "$box"
        ;;
    version_box)
        e2e_wait 10 "no answer box" e2e_role_shown box
        e2e_open_menu "$box"
        # Its entries: the difficulty submenu, the version box, End.
        xdotool key Up Up Return
        e2e_wait 3 "no version box from the menu's version entry" e2e_role_shown version
        ;;
    win_pause)
        e2e_wait 240 "no win message" e2e_role_shown message
        ;;
    fade)
        e2e_wait 240 "no win message" e2e_role_shown message
        e2e_wait_colour "$message" 6 paler || e2e_fail "the win message does not pale ($E2E_COLOUR)"
        ;;
    lingering)
        e2e_wait 120 "no defeat message" e2e_role_shown message
        outlines_at_message=$strip_outlines
        e2e_wait 3 "no horde walking after the defeat" horde_walks
        ;;
esac

game_pid=$(pgrep -P "$(awk '$2 == "started" { print $3; exit }' "$e2e_log")" -x "$(basename "$VPQ")" || true)
[[ -n $game_pid && -n $(e2e_game_windows "$game_pid") ]] || e2e_fail "the game shows no windows at $place"

e2e_note "taking the X server away at $place"
gone_at=$(e2e_now)
kill -KILL "$server_pid"
if ! e2e_wait_exit_beside "$PROMPT_SECONDS"; then
    e2e_wait_exit_beside 10 || e2e_fail "the game still runs 10 s after the X server went away at $place"
    e2e_fail "the game ended $((($(e2e_now) - gone_at) / 1000)) ms after the X server went away at $place," \
        "later than $PROMPT_SECONDS s (status $GAME_STATUS)"
fi
took_ms=$((($(e2e_now) - gone_at) / 1000))
((GAME_STATUS == 1)) || e2e_fail "the game ended with status $GAME_STATUS at $place, not 1; stderr: $(cat "$GAME_ERRORS")"
lines=$(grep -c . "$GAME_ERRORS" || true)
((lines == 1)) || e2e_fail "the game wrote $lines lines, not one: $(cat "$GAME_ERRORS")"
grep -q 'X11 connection broke' "$GAME_ERRORS" || e2e_fail "the game's line does not name the lost X server: $(cat "$GAME_ERRORS")"
e2e_note "ended after $took_ms ms with status 1: $(cat "$GAME_ERRORS")"
