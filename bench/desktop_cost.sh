# shellcheck shell=bash
# What a program costs the whole desktop it runs on; sourced by the benchmark
# drivers, which run under tests/desktop/run-desktop.sh (its Xvfb, openbox and
# tint2 are the driver's siblings).
#
#   cost_begin PID        marks the start of the measured time
#   cost_end PID PREFIX   writes, to $OUT as "key value" lines, the CPU time since
#                         the mark in ms per 60 ms of wall time: PREFIX_own (the
#                         program, every thread), PREFIX_xvfb, PREFIX_wm (window
#                         manager and panel), PREFIX_whole, and PREFIX_seconds
#
# Under Wine (VPQ_COST_EXE names the Windows program, WINEPREFIX its prefix) the
# program is the Wine process of that .exe, whatever PID is given, and Wine's own
# processes of the prefix are counted too: PREFIX_wineserver, and PREFIX_wine
# for the rest (explorer.exe, services.exe, ...), all within PREFIX_whole.
#
# CPU time is the scheduler's own account (/proc/PID/task/*/schedstat, in ns),
# far finer than the clock ticks of /proc/PID/stat.

# The desktop's own processes: "Xvfb PID", "openbox PID", "tint2 PID".
cost_desktop_pids() {
    ps -o comm=,pid= --ppid "$(ps -o ppid= -p $$ | tr -d ' ')" | awk '$1 ~ /^(Xvfb|openbox|tint2)$/'
}
cost_ns() {
    local pid total=0 ns
    for pid in "$@"; do
        while read -r ns _; do
            total=$((total + ns))
        done < <(cat /proc/"$pid"/task/*/schedstat 2>/dev/null)
    done
    echo "$total"
}
cost_pid_of() { cost_desktop_pids | awk -v n="$1" '$1 == n { print $2 }'; }

# cost_wine_pids own | server | helpers: the prefix's Wine processes of that kind
# (the kernel keeps 15 characters of a process's name).
cost_wine_pids() {
    local entry name own=${VPQ_COST_EXE:0:15}
    for entry in /proc/[0-9]*; do
        name=$(cat "$entry/comm" 2>/dev/null) || continue
        [[ $name == wineserver* || $name == *.exe || $name == "$own" ]] || continue
        tr '\0' '\n' 2>/dev/null <"$entry/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        case $1:$name in
            own:"$own" | server:wineserver*) echo "${entry#/proc/}" ;;
            helpers:wineserver* | helpers:"$own" | own:* | server:*) ;;
            helpers:*) echo "${entry#/proc/}" ;;
        esac
    done
}
cost_wine_ns() {  # cost_wine_ns KIND: 0 when not under Wine
    local pids=()
    [[ -n ${VPQ_COST_EXE:-} ]] && mapfile -t pids < <(cost_wine_pids "$1")
    cost_ns "${pids[@]}"
}
cost_own_ns() {
    if [[ -n ${VPQ_COST_EXE:-} ]]; then cost_wine_ns own; else cost_ns "$1"; fi
}

cost_begin() {
    cost_t0=${EPOCHREALTIME/./}
    cost_own0=$(cost_own_ns "$1")
    cost_xvfb0=$(cost_ns "$(cost_pid_of Xvfb)")
    # shellcheck disable=SC2046  # one argument a process, of as many as run
    cost_wm0=$(cost_ns $(cost_pid_of openbox) $(cost_pid_of tint2))
    cost_server0=$(cost_wine_ns server)
    cost_helpers0=$(cost_wine_ns helpers)
}
cost_end() {
    local own xvfb wm server helpers t1
    own=$(cost_own_ns "$1")
    xvfb=$(cost_ns "$(cost_pid_of Xvfb)")
    # shellcheck disable=SC2046  # one argument a process, of as many as run
    wm=$(cost_ns $(cost_pid_of openbox) $(cost_pid_of tint2))
    server=$(cost_wine_ns server)
    helpers=$(cost_wine_ns helpers)
    t1=${EPOCHREALTIME/./}
    awk -v p="$2" -v us=$((t1 - cost_t0)) -v own=$((own - cost_own0)) \
        -v xvfb=$((xvfb - cost_xvfb0)) -v wm=$((wm - cost_wm0)) \
        -v server=$((server - cost_server0)) -v helpers=$((helpers - cost_helpers0)) \
        -v wine="${VPQ_COST_EXE:-}" 'BEGIN {
            frames = us / 60000
            printf "%s_seconds %.1f\n", p, us / 1e6
            printf "%s_own %.3f\n", p, own / 1e6 / frames
            printf "%s_xvfb %.3f\n", p, xvfb / 1e6 / frames
            printf "%s_wm %.3f\n", p, wm / 1e6 / frames
            if (wine != "") {
                printf "%s_wineserver %.3f\n", p, server / 1e6 / frames
                printf "%s_wine %.3f\n", p, helpers / 1e6 / frames
            }
            printf "%s_whole %.3f\n", p, (own + xvfb + wm + server + helpers) / 1e6 / frames
        }' >>"$OUT"
}
