#!/usr/bin/env bash
# One game on whatever desktop the runner made (tests/desktop/run-desktop.sh),
# played in any-answer mode (`vpq x`) and checked through the X server at the
# desktop's scale, on its primary monitor: the scenarios, each a file of
# tests/e2e/matrix/, play their part of it one after another in the order given.
# A check that does not pass fails the game at its end, after every scenario has
# played; a step that cannot be taken fails it at once. A scenario reads and sets
# what the game and its libraries share, so shellcheck, which sees each file on
# its own, is told so in its first line.
#
#   matrix_game.sh VPQ SHAPE_WATCH SCREEN_READ SHAPE_DUMP BIND_KEYS MATRIX_LOOK SCENARIO...
source "$(dirname "$0")/../../support/session_lib.sh"
source "$(dirname "$0")/turns_lib.sh"
source "$(dirname "$0")/matrix_lib.sh"
(($# > 6)) || e2e_fail "no scenario to play"

for scenario in "${@:7}"; do
    e2e_note "scenario $(basename "$scenario" .sh)"
    # shellcheck source=/dev/null  # each scenario names what it reads
    source "$scenario"
done
((${#E2E_FAILURES[@]})) || e2e_note "every check passed on $DESKTOP"
