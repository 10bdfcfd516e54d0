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

cost_begin() {
    cost_t0=${EPOCHREALTIME/./}
    cost_own0=$(cost_ns "$1")
    cost_xvfb0=$(cost_ns "$(cost_pid_of Xvfb)")
    # shellcheck disable=SC2046  # one argument a process, of as many as run
    cost_wm0=$(cost_ns $(cost_pid_of openbox) $(cost_pid_of tint2))
}
cost_end() {
    local own xvfb wm t1
    own=$(cost_ns "$1")
    xvfb=$(cost_ns "$(cost_pid_of Xvfb)")
    # shellcheck disable=SC2046  # one argument a process, of as many as run
    wm=$(cost_ns $(cost_pid_of openbox) $(cost_pid_of tint2))
    t1=${EPOCHREALTIME/./}
    awk -v p="$2" -v us=$((t1 - cost_t0)) -v own=$((own - cost_own0)) \
        -v xvfb=$((xvfb - cost_xvfb0)) -v wm=$((wm - cost_wm0)) 'BEGIN {
            frames = us / 60000
            printf "%s_seconds %.1f\n", p, us / 1e6
            printf "%s_own %.3f\n", p, own / 1e6 / frames
            printf "%s_xvfb %.3f\n", p, xvfb / 1e6 / frames
            printf "%s_wm %.3f\n", p, wm / 1e6 / frames
            printf "%s_whole %.3f\n", p, (own + xvfb + wm) / 1e6 / frames
        }' >>"$OUT"
}
