#!/usr/bin/env bash
# Runs a command on a desktop of its own, chosen by name from desktops/ (one file
# a desktop): an X server, a window manager, panels and what else the desktop
# has. The default, openbox, is Xvfb (1280 x 800, 24 bits, 96 dpi), openbox and
# a 30-pixel tint2 taskbar at the bottom, which leaves a work area ending at
# y = 770. Everything started here is stopped when the command ends; the
# command's exit status is this script's. A desktop that cannot start fails
# the run, saying why.
#
#   tests/desktop/run-desktop.sh [--desktop NAME] COMMAND [ARGS...]
#   tests/desktop/run-desktop.sh --list
#
# The command learns the desktop through VPQ_DESKTOP (its name) and the facts
# that session.sh describes (scale, stage, taskbar top, screenshots).
set -euo pipefail

desktop_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly desktop_here
desktop=${VPQ_DESKTOP:-openbox}

if [[ ${1:-} == --list ]]; then
    for file in "$desktop_here"/desktops/*.sh; do basename "$file" .sh; done
    exit 0
fi
if [[ ${1:-} == --desktop ]]; then
    [[ $# -ge 2 ]] || { echo "usage: $0 [--desktop NAME] COMMAND [ARGS...]" >&2; exit 2; }
    desktop=$2
    shift 2
fi
if [[ $# -eq 0 ]]; then
    echo "usage: $0 [--desktop NAME] COMMAND [ARGS...]" >&2
    exit 2
fi
[[ -f $desktop_here/desktops/$desktop.sh ]] || {
    echo "run-desktop: no desktop named $desktop (try --list)" >&2
    exit 2
}

source "$desktop_here/session.sh"
# shellcheck source=desktops/openbox.sh  # one of them, by name
source "$desktop_here/desktops/$desktop.sh"
desktop_require xprop xwininfo
desktop_start
desktop_facts
export VPQ_DESKTOP=$desktop VPQ_DESKTOP_LOGS=$desktop_scratch

echo "run-desktop: $desktop on DISPLAY=$DISPLAY: $desktop_summary; stage $VPQ_DESKTOP_STAGE," \
    "taskbar top $VPQ_DESKTOP_TASKBAR_TOP, scale $VPQ_DESKTOP_SCALE" >&2
status=0
"$@" || status=$?
exit "$status"
