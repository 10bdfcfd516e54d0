#!/usr/bin/env bash
# The real binary left lingering after a defeat (run it under
# tests/desktop/run-desktop.sh):
#
#   linger_endurance.sh VPQ SHAPE_WATCH OUT [MINUTES]
#
# Loses a game by answering nothing (about 30 s), waits for the horde to have
# grown, then lets it walk for MINUTES (default 10), sampling every 30 s the
# game's resident memory and its X resources (xrestop: windows, pixmaps, GCs,
# pictures, pixmap bytes) and the windows it has on the display. Writes "key value"
# lines to OUT; exits 1 when the resident memory grew by 1 MB or more or an X
# resource count changed between the first sample and the last.
source "$(dirname "$0")/../support/session_lib.sh"
readonly OUT=$3 MINUTES=${4:-10}
command -v xrestop >/dev/null || { echo "linger: xrestop is not installed" >&2; exit 2; }
: >"$OUT"
put() { echo "$1 $2" >>"$OUT"; }

# "windows pixmaps GCs pictures pixmap-bytes" of the client with this PID.
x_resources() {
    xrestop -b -m 1 2>/dev/null | awk -v pid="$1" '
        /^[0-9]+ - / { mine = ($0 ~ ("PID: *" pid " *\\)")) }
        mine && $1 == "windows" { w = $3 }
        mine && $1 == "pixmaps" { p = $3 }
        mine && $1 == "GCs" { g = $3 }
        mine && $1 == "pictures" { c = $3 }
        mine && $1 == "pixmap" && $2 == "bytes" { b = $4 }
        END { print w + 0, p + 0, g + 0, c + 0, b + 0 }'
}
# The game's windows on the display (its top-level client windows, mapped or not).
game_windows() {
    xwininfo -root -tree 2>/dev/null | grep -c '("vpq" "VPQ")' || true
}
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# The strip's outlines so far: one a pass of the linger loop.
strip_frames() { awk -v w="$strip" '$2 == "shape" && $3 == w' "$e2e_log" | wc -l; }

e2e_start
deadline=$(e2e_after 120)
while [[ -z $message ]]; do
    e2e_next "$deadline" || e2e_fail "no defeat within 120 s"
done
# The ten newcomers rise within 90 frames; then the linger loop is in its stride.
e2e_events_for 10

samples=$((MINUTES * 2))
first_rss='' first_x='' first_windows='' last_rss='' last_x='' last_windows=
ticks0=$(cpu_ticks "$GAME_PID")
frames0=$(strip_frames)
for ((i = 0; i <= samples; ++i)); do
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) while lingering"
    rss=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$GAME_PID/status")
    x=$(x_resources "$GAME_PID")
    windows=$(game_windows)
    echo "linger: minute $(awk -v s=$((i * 30)) 'BEGIN { printf "%.1f", s / 60 }'): VmRSS $rss KB, X (windows pixmaps GCs pictures pixmap-bytes) $x, game windows $windows" >&2
    if ((i == 0)); then first_rss=$rss first_x=$x first_windows=$windows; fi
    last_rss=$rss last_x=$x last_windows=$windows
    ((i == samples)) || e2e_events_for 30
done
ticks1=$(cpu_ticks "$GAME_PID")
frames1=$(strip_frames)
e2e_stop

put linger_minutes "$MINUTES"
put linger_rss_first_kb "$first_rss"
put linger_rss_last_kb "$last_rss"
put linger_rss_growth_kb $((last_rss - first_rss))
put linger_x_first "${first_x// /,}"
put linger_x_last "${last_x// /,}"
put linger_windows_first "$first_windows"
put linger_windows_last "$last_windows"
put linger_frames $((frames1 - frames0))
put linger_cpu_ms_per_frame "$(awk -v t=$((ticks1 - ticks0)) -v hz="$(getconf CLK_TCK)" -v n=$((frames1 - frames0)) \
    'BEGIN { printf "%.3f", t / hz * 1000 / n }')"
ok=1
((last_rss - first_rss < 1024)) || { echo "linger: resident memory grew by $((last_rss - first_rss)) KB" >&2; ok=0; }
[[ $first_x == "$last_x" ]] || { echo "linger: X resources went from $first_x to $last_x" >&2; ok=0; }
[[ $first_windows == "$last_windows" ]] || { echo "linger: windows went from $first_windows to $last_windows" >&2; ok=0; }
put linger_ok "$ok"
((ok == 1))
