#!/usr/bin/env bash
# The real binary on a desktop (run it under tests/desktop/run-desktop.sh):
#
#   desktop_bench.sh PART VPQ SHAPE_WATCH OUT [SECONDS]
#
# startup  five starts, each timed from the exec to the strip's first outline
#          (its first ShapeNotify); the game is ended once it has one.
# play     SECONDS (default 60) of play alone on the desktop, timed from the
#          strip's first outline: a player who answers (any-answer mode) every
#          balloon but lets every second one time out, six at most, so the horde
#          grows to ten and bursts keep coming. Then the CPU time per frame of
#          the game, the X server, and the window manager with the panel
#          (desktop_cost.sh), the frames (the strip's ShapeNotify events), the
#          frame period by the X server's timestamps, and the game's peak memory;
#          and the same CPU account split between the time a burst shows
#          (play_burst_*) and the time the horde only walks and speaks
#          (play_walk_*).
# linger   a game lost by answering nothing, then SECONDS of its twenty zombies
#          walking on: the same CPU account and frame period.
#
# Writes "key value" lines to OUT. VPQ may be a wrapper (bench/traced.sh) that
# runs the game under xtrace; the CPU figures of such a run mean nothing.
readonly PART=$1
shift
source "$(dirname "$0")/../support/session_lib.sh"
source "$(dirname "$0")/desktop_cost.sh"
readonly OUT=$3 SECONDS_MEASURED=${4:-60}
put() { echo "$1 $2" >>"$OUT"; }

startup() {
    declare -A first_shape=()
    startups=()
    for run in 1 2 3 4 5; do
        first_shape=()
        e2e_start
        deadline=$(e2e_after 20)
        while [[ -z $strip ]]; do
            e2e_next "$deadline" || e2e_fail "start $run: no strip within 20 s"
            if [[ $EV_KIND == shape && -z ${first_shape[$EV_WIN]:-} ]]; then first_shape[$EV_WIN]=${EV[0]}; fi
        done
        [[ -n ${first_shape[$strip]:-} ]] || e2e_fail "start $run: the strip was shown without an outline"
        startups+=("${first_shape[$strip]}")
        e2e_stop
    done
    put startup_ms "$(printf '%s\n' "${startups[@]}" | sort -g | awk '{ v[NR] = $1 * 1000 } END { printf "%.0f", v[3] }')"
    put startup_all_ms "$(printf '%s\n' "${startups[@]}" | awk '{ printf "%s%.0f", (NR > 1 ? "," : ""), $1 * 1000 }')"
}

# period WINDOW T0 T1: the window's ShapeNotify events between T0 and T1, and the
# frame period by the server's clock: "frames mean p99 largest". An outline
# that shows nothing is the strip hidden within a frame, not a frame of its own.
period() {
    awk -v w="$1" -v t0="$2" -v t1="$3" '
        $2 == "shape" && $3 == w && $1 >= t0 && $1 < t1 && $5 + $7 > 0 && $6 + $8 > 0 { ms[n++] = $4 }
        END {
            for (i = 1; i < n; ++i) d[i - 1] = ms[i] - ms[i - 1]
            m = n - 1
            # insertion sort is plenty for a minute of frames
            for (i = 1; i < m; ++i) { v = d[i]; for (j = i - 1; j >= 0 && d[j] > v; --j) d[j + 1] = d[j]; d[j + 1] = v }
            k = int(0.99 * m + 0.999999) - 1; if (k < 0) k = 0
            printf "%d %.2f %d %d\n", n, (m > 0 ? (ms[n - 1] - ms[0]) / m : 0), d[k], d[m - 1]
        }' "$e2e_log"
}
put_period() {  # put_period PREFIX WINDOW T0
    local t1 n mean p99 most
    t1=$(awk -v t="$3" -v s="$SECONDS_MEASURED" 'BEGIN { printf "%.6f", t + s }')
    read -r n mean p99 most < <(period "$2" "$3" "$t1")
    put "$1_frames" "$n"
    put "$1_period_mean_ms" "$mean"
    put "$1_period_p99_ms" "$p99"
    put "$1_period_max_ms" "$most"
}

play() {
    e2e_start x
    local t0='' balloons=0 timeouts=6 deadline end
    deadline=$(e2e_after 20)
    while [[ -z $t0 ]]; do
        e2e_next "$deadline" || e2e_fail "no outline on the strip within 20 s"
        if [[ $EV_KIND == shape && -n $strip && $EV_WIN == "$strip" ]]; then t0=${EV[0]}; fi
    done
    cost_begin "$GAME_PID"
    cost_phase_begin "$GAME_PID"
    declare -A bursting=()
    end=$(e2e_after "$SECONDS_MEASURED")
    while e2e_next "$end"; do
        [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) while measured"
        if [[ $EV_KIND == map && ${WIN_ROLE[$EV_WIN]:-} == centre ]]; then
            balloons=$((balloons + 1))
            if ((balloons % 2 == 0 && timeouts > 0)); then
                timeouts=$((timeouts - 1))
            else
                xdotool key Return
            fi
        elif [[ $EV_KIND == map && ${WIN_ROLE[$EV_WIN]:-} == burst ]]; then
            ((${#bursting[@]} > 0)) || cost_phase burst
            bursting[$EV_WIN]=1
        elif [[ $EV_KIND == unmap || $EV_KIND == destroy ]] && [[ -n ${bursting[$EV_WIN]:-} ]]; then
            unset "bursting[$EV_WIN]"
            ((${#bursting[@]} > 0)) || cost_phase walk
        fi
    done
    cost_end "$GAME_PID" play
    cost_phase_end play
    put game_peak_kb "$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$GAME_PID/status")"
    e2e_stop
    put balloons "$balloons"
    put bursts "$E2E_BURSTS"
    put_period play "$strip" "$t0"
}

linger() {
    e2e_start
    local t0='' deadline
    deadline=$(e2e_after 120)
    while [[ -z $message ]]; do
        e2e_next "$deadline" || e2e_fail "no defeat within 120 s"
    done
    # The ten newcomers rise within 90 frames; then all twenty walk.
    e2e_events_for 8
    t0=$(awk -v w="$strip" '$2 == "shape" && $3 == w { t = $1 } END { print t }' "$e2e_log")
    cost_begin "$GAME_PID"
    e2e_events_for "$SECONDS_MEASURED"
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) while lingering"
    cost_end "$GAME_PID" linger
    e2e_stop
    put_period linger "$strip" "$t0"
}

case $PART in
    startup | play | linger) "$PART" ;;
    *) echo "desktop_bench: no part $PART" >&2; exit 2 ;;
esac
