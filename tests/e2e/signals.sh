#!/usr/bin/env bash
# A signal ends the game at once, in the middle of play: the process dies of
# SIGNAL as the system's default has it (status 128 + its number, so no core and
# no handler), and every window of the game leaves the display with it.
#
#   signals.sh SIGNAL VPQ SHAPE_WATCH [SCREEN_READ SHAPE_DUMP BIND_KEYS]
#
# SIGNAL is a name as kill takes it: TERM, INT, HUP.
signal=$1
shift
source "$(dirname "$0")/../../support/session_lib.sh"
source "$(dirname "$0")/hostile_lib.sh"

number=$(kill -l "$signal") || e2e_fail "no such signal: $signal"

# A game that survives its signal is not left behind.
end_game() {
    [[ -z $GAME_PID ]] || kill -KILL "$GAME_PID" 2>/dev/null || true
    e2e_cleanup
}
trap end_game EXIT

windows_gone() { [[ -z $(e2e_game_windows "$GAME_PID") ]]; }

e2e_start
e2e_wait 20 "no balloon" e2e_role_shown center
windows=$(e2e_game_windows "$GAME_PID")
[[ -n $windows ]] || e2e_fail "the game shows no windows of its own"

kill -s "$signal" "$GAME_PID"
e2e_wait_exit 1
((GAME_STATUS == 128 + number)) ||
    e2e_fail "SIG$signal ended the game with status $GAME_STATUS, not $((128 + number))"
e2e_wait 2 "no end of the game's windows after SIG$signal" windows_gone
e2e_note "SIG$signal ended the game with status $GAME_STATUS; its $(wc -w <<<"$windows") windows are gone"
