#!/usr/bin/env bash
# Runs a command on a desktop of its own: Xvfb (1280 x 800, 24 bits, 96 dpi),
# the openbox window manager and a 30-pixel tint2 taskbar at the bottom, which
# leaves a work area ending at y = 770. Everything started here is stopped when
# the command ends; the command's exit status is this script's.
#
#   tests/desktop/run-desktop.sh COMMAND [ARGS...]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly here
readonly deadline_seconds=${VPQ_DESKTOP_DEADLINE:-20}
readonly workarea_bottom=770

if [[ $# -eq 0 ]]; then
    echo "usage: $0 COMMAND [ARGS...]" >&2
    exit 2
fi
for tool in Xvfb openbox tint2 xprop; do
    command -v "$tool" >/dev/null || { echo "run-desktop: $tool is not installed" >&2; exit 2; }
done

scratch=$(mktemp -d)
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# wait_until DESCRIPTION COMMAND...: polls COMMAND until it succeeds or the
# deadline passes.
wait_until() {
    local what=$1
    shift
    local end=$((SECONDS + deadline_seconds))
    until "$@"; do
        if ((SECONDS >= end)); then
            echo "run-desktop: gave up waiting for $what after ${deadline_seconds}s" >&2
            return 1
        fi
        sleep 0.05
    done
}

# Xvfb picks a free display number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp -noreset \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
display_known() { [[ -s $scratch/display ]] && grep -q '^[0-9]' "$scratch/display"; }
wait_until "Xvfb" display_known || { cat "$scratch/xvfb.log" >&2; exit 1; }
DISPLAY=:$(head -n1 "$scratch/display")
export DISPLAY
unset WAYLAND_DISPLAY

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "openbox" wm_running || { cat "$scratch/openbox.log" >&2; exit 1; }

tint2 -c "$here/tint2rc" >"$scratch/tint2.log" 2>&1 &
pids+=($!)
strut_reserved() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null) || return 1
    # _NET_WORKAREA(CARDINAL) = x, y, width, height
    [[ $area =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]] || return 1
    ((BASH_REMATCH[2] + BASH_REMATCH[4] == workarea_bottom))
}
wait_until "the tint2 panel's strut" strut_reserved || { cat "$scratch/tint2.log" >&2; exit 1; }

echo "run-desktop: DISPLAY=$DISPLAY, 1280x800 at 96 dpi, openbox, tint2 panel (work area ends at $workarea_bottom)" >&2
status=0
"$@" || status=$?
exit "$status"
