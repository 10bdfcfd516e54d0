#!/usr/bin/env bash
# The real binary on a desktop (run it under tests/desktop/run-desktop.sh):
#
#   desktop_bench.sh VPQ SHAPE_WATCH FLOOR_PROGRAM OUT
#
# 1. Start-up: five starts, each timed from the exec to the strip's first outline
#    (its first ShapeNotify); the game is ended once it has one.
# 2. Sixty seconds of play, timed from the strip's first outline, with the floor
#    program running beside it: a player who answers (any-answer mode) every
#    balloon but lets every second one time out, six at most, so the horde grows
#    to ten and bursts keep coming. Then the CPU time of each process (utime +
#    stime), its frames (its strip's ShapeNotify events in the minute), the
#    frame period by the X server's timestamps, and the game's peak memory.
#
# Writes "key value" lines to OUT.
source "$(dirname "$0")/../tests/e2e/lib.sh"
readonly FLOOR=$3 OUT=$4
readonly PLAY_SECONDS=60
: >"$OUT"
put() { echo "$1 $2" >>"$OUT"; }

# CPU seconds (user + system, every thread) of a process so far.
cpu_seconds() {
    local fields
    read -r -a fields < <(sed 's/^.*) //' "/proc/$1/stat")
    # after the command name: state is field 0, utime field 11, stime field 12
    awk -v u="${fields[11]}" -v s="${fields[12]}" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.2f", (u + s) / hz }'
}
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

# --- 1. start-up --------------------------------------------------------------
declare -A first_shape=()
startups=()
for run in 1 2 3 4 5; do
    first_shape=()
    e2e_start
    strip=
    deadline=$(e2e_after 20)
    while [[ -z $strip ]]; do
        e2e_next "$deadline" || e2e_fail "start $run: no strip within 20 s"
        if [[ $EV_KIND == shape && -z ${first_shape[$EV_WIN]:-} ]]; then first_shape[$EV_WIN]=${EV[0]}; fi
        if [[ $EV_KIND == map ]] && e2e_is VPQ $STRIP_W $STRIP_H; then strip=$EV_WIN; fi
    done
    [[ -n ${first_shape[$strip]:-} ]] || e2e_fail "start $run: the strip was shown without an outline"
    startups+=("${first_shape[$strip]}")
    e2e_stop
done
put startup_ms "$(printf '%s\n' "${startups[@]}" | sort -g | awk '{ v[NR] = $1 * 1000 } END { printf "%.0f", v[3] }')"
put startup_all_ms "$(printf '%s\n' "${startups[@]}" | awk '{ printf "%s%.0f", (NR > 1 ? "," : ""), $1 * 1000 }')"

# --- 2. a minute of play beside the floor program -----------------------------
e2e_start x
"$FLOOR" &
floor_pid=$!
trap 'kill $floor_pid 2>/dev/null || true; e2e_cleanup' EXIT

strip= t0= balloons=0 left_to_time_out=0 timeouts=6
deadline=$(e2e_after 20)
while [[ -z $t0 ]]; do
    e2e_next "$deadline" || e2e_fail "no outline on the strip within 20 s"
    if [[ $EV_KIND == map ]] && e2e_is VPQ $STRIP_W $STRIP_H; then strip=$EV_WIN; fi
    if [[ $EV_KIND == shape && -n $strip && $EV_WIN == "$strip" ]]; then t0=${EV[0]}; fi
done
game_cpu0=$(cpu_seconds "$GAME_PID")
floor_cpu0=$(cpu_seconds "$floor_pid")
end=$(e2e_after $PLAY_SECONDS)
while e2e_next "$end"; do
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) within the minute"
    if [[ $EV_KIND == map ]] && e2e_is CENTER; then
        balloons=$((balloons + 1))
        if ((balloons % 2 == 0 && timeouts > 0)); then
            timeouts=$((timeouts - 1))
        else
            xdotool key Return
        fi
    fi
done
game_cpu1=$(cpu_seconds "$GAME_PID")
floor_cpu1=$(cpu_seconds "$floor_pid")
put game_peak_kb "$(status_kb "$GAME_PID" VmHWM)"
put floor_peak_kb "$(status_kb "$floor_pid" VmHWM)"
t1=$(awk -v t="$t0" -v s=$PLAY_SECONDS 'BEGIN { printf "%.6f", t + s }')
floor=$(awk '$2 == "map" && $NF == "floor" { print $3; exit }' "$e2e_log")
kill "$floor_pid" 2>/dev/null || true
e2e_stop

put balloons "$balloons"
put bursts "$(awk '$2 == "map" && $NF == "Form2"' "$e2e_log" | wc -l)"
put game_cpu_s "$(awk -v a="$game_cpu0" -v b="$game_cpu1" 'BEGIN { printf "%.2f", b - a }')"
put floor_cpu_s "$(awk -v a="$floor_cpu0" -v b="$floor_cpu1" 'BEGIN { printf "%.2f", b - a }')"

# frames WINDOW PREFIX: the window's ShapeNotify events in the minute, and the
# frame period by the server's clock (mean, 99th percentile, largest).
frames() {
    awk -v w="$1" -v t0="$t0" -v t1="$t1" '
        $2 == "shape" && $3 == w && $1 >= t0 && $1 < t1 { ms[n++] = $4 }
        END {
            for (i = 1; i < n; ++i) d[i - 1] = ms[i] - ms[i - 1]
            m = n - 1
            # insertion sort is plenty for a minute of frames
            for (i = 1; i < m; ++i) { v = d[i]; for (j = i - 1; j >= 0 && d[j] > v; --j) d[j + 1] = d[j]; d[j + 1] = v }
            k = int(0.99 * m + 0.999999) - 1; if (k < 0) k = 0
            printf "%d %.2f %d %d\n", n, (m > 0 ? (ms[n - 1] - ms[0]) / m : 0), d[k], d[m - 1]
        }' "$e2e_log"
}
read -r n mean p99 most < <(frames "$strip")
put game_frames "$n"
put game_period_mean_ms "$mean"
put game_period_p99_ms "$p99"
put game_period_max_ms "$most"
read -r n mean p99 most < <(frames "$floor")
put floor_frames "$n"
put floor_period_mean_ms "$mean"
put floor_period_p99_ms "$p99"
