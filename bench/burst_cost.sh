#!/usr/bin/env bash
# What a burst costs the compositor (run it under tests/desktop/run-desktop.sh):
#
#   burst_cost.sh VPQ SHAPE_WATCH OUT SECONDS PREFIX
#
# SECONDS of any-answer play, every balloon answered, so that bursts keep
# coming. The compositor's CPU (and the whole session's: every process the
# desktop started, the game's included) is counted apart while a burst shows
# (its window mapped) and while the horde only walks and speaks. Writes, in ms
# of CPU per second of wall time, "key value" lines to OUT:
#   PREFIX_burst_compositor, PREFIX_walk_compositor, PREFIX_burst_session,
#   PREFIX_walk_session, PREFIX_bursts, PREFIX_burst_seconds, PREFIX_walk_seconds
set -euo pipefail
# shellcheck source=support/session_lib.sh
source "$(dirname "$0")/../support/session_lib.sh"
readonly OUT=$3 SECONDS_MEASURED=$4 PREFIX=$5

# The processes the desktop started (the siblings of this script and all they
# started) and the game: the session; among them the compositor.
session_root=$(ps -o ppid= -p $$ | tr -d ' ')
readonly session_root
session_pids() {
    ps -e -o pid=,ppid=,comm= | awk -v root="$session_root" -v me=$$ -v game="$GAME_PID" -v only="${1:-}" '
        { parent[$1] = $2; name[$1] = $3 }
        END {
            for (p in parent) {
                if (only != "" && name[p] !~ only) continue
                if (p == game) { print p; continue }
                for (q = p; q != "" && q != 1 && q != me; q = parent[q])
                    if (parent[q] == root) { print p; break }
            }
        }'
}
compositor_pids() { session_pids '^(kwin_x11|kwin_wayland|gnome-shell|mutter|picom|xcompmgr)$'; }
# The CPU time in ns of every thread of these processes (the scheduler's own account).
cpu_ns() {
    local pid
    for pid in "$@"; do cat /proc/"$pid"/task/*/schedstat 2>/dev/null; done |
        awk '{ t += $1 } END { printf "%.0f\n", t }'
}

declare -A ns=([burst_compositor]=0 [walk_compositor]=0 [burst_session]=0 [walk_session]=0)
declare -A us=([burst]=0 [walk]=0)
state=walk mark_us='' mark_compositor='' mark_session=''
# Closes the interval since the last mark as `state`'s and opens the next.
mark() {
    local now compositor session pids
    now=$(e2e_now)
    mapfile -t pids < <(compositor_pids)
    compositor=$(cpu_ns "${pids[@]}")
    mapfile -t pids < <(session_pids)
    session=$(cpu_ns "${pids[@]}")
    if [[ -n $mark_us ]]; then
        us[$state]=$((us[$state] + now - mark_us))
        ns[${state}_compositor]=$((ns[${state}_compositor] + compositor - mark_compositor))
        ns[${state}_session]=$((ns[${state}_session] + session - mark_session))
    fi
    mark_us=$now mark_compositor=$compositor mark_session=$session
}

e2e_start x
deadline=$(e2e_after 20)
until [[ $EV_KIND == map ]] && [[ ${WIN_ROLE[$EV_WIN]:-} == strip ]]; do
    e2e_next "$deadline" || e2e_fail "no strip within 20 s"
done
[[ -n $(compositor_pids) ]] || e2e_fail "no compositor runs on this desktop"
mark
burst='' bursts=0
end=$(e2e_after "$SECONDS_MEASURED")
while e2e_next "$end"; do
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) while measured"
    if [[ $EV_KIND == map ]] && [[ ${WIN_ROLE[$EV_WIN]:-} == centre ]]; then xdotool key Return; fi
    if [[ $EV_KIND == map ]] && [[ ${WIN_ROLE[$EV_WIN]:-} == burst ]]; then
        mark
        state=burst burst=$EV_WIN bursts=$((bursts + 1))
    elif [[ $EV_KIND == unmap && $EV_WIN == "$burst" ]]; then
        mark
        state=walk burst=''
    fi
done
mark
e2e_stop
((us[burst] > 0 && us[walk] > 0)) || e2e_fail "no burst, or nothing but bursts, in $SECONDS_MEASURED s"
{
    for key in burst_compositor walk_compositor burst_session walk_session; do
        awk -v k="${PREFIX}_$key" -v ns="${ns[$key]}" -v us="${us[${key%%_*}]}" \
            'BEGIN { printf "%s %.1f\n", k, ns / us }'  # ms of CPU a second
    done
    echo "${PREFIX}_bursts $bursts"
    awk -v b="${us[burst]}" -v w="${us[walk]}" -v p="$PREFIX" \
        'BEGIN { printf "%s_burst_seconds %.1f\n%s_walk_seconds %.1f\n", p, b / 1e6, p, w / 1e6 }'
} >>"$OUT"
