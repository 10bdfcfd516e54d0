# shellcheck shell=bash
# What a program costs the whole desktop session it runs on; sourced by the
# benchmark drivers, which run under tests/desktop/run-desktop.sh (every part of
# the desktop is the driver's sibling, or was started by one).
#
#   cost_begin PID            marks the start of the measured time
#   cost_end PID PREFIX       writes, to $OUT as "key value" lines, the CPU time
#                             since the mark in ms per 60 ms of wall time, by
#                             column: PREFIX_own (the program and what it
#                             started), PREFIX_xserver, PREFIX_wm (a window
#                             manager that does not composite), PREFIX_compositor
#                             (a compositing window manager or a compositor),
#                             PREFIX_panel, PREFIX_rest (the rest of the session:
#                             its bus, a shell's helpers), PREFIX_whole; and
#                             PREFIX_seconds
#   cost_phase_begin PID      starts splitting the time into phases, walk first
#   cost_phase PHASE          closes the phase running and opens PHASE
#   cost_phase_end PREFIX     closes the last phase and writes the same columns
#                             for each phase: PREFIX_PHASE_COLUMN, PREFIX_PHASE_seconds
#
# Under Wine (VPQ_COST_EXE names the Windows program, WINEPREFIX its prefix) the
# program is the Wine process of that .exe, whatever PID is given, and Wine's own
# processes of the prefix are counted too: PREFIX_wineserver, and PREFIX_wine
# for the rest (explorer.exe, services.exe, ...), all within PREFIX_whole.
#
# CPU time is the scheduler's own account (/proc/PID/task/*/schedstat, in ns),
# far finer than the clock ticks of /proc/PID/stat. The time of a thread that
# ends within the measured time is not counted.

readonly cost_columns="own xserver wm compositor panel rest wineserver wine"

# cost_processes PID: "pid column" for the program and every process of the
# desktop's session; the driver's own tools (the watch, the judge) are left out.
cost_processes() {
    local root
    root=$(ps -o ppid= -p $$ | tr -d ' ')
    ps -e -o pid=,ppid=,comm= | awk -v root="$root" -v me=$$ -v own="$1" -v wine="${VPQ_COST_EXE:-}" '
        { parent[$1] = $2; name[$1] = $3 }
        function column(n) {
            if (n ~ /^(Xvfb|Xorg|Xwayland)$/) return "xserver"
            if (n ~ /^(kwin_x11|kwin_wayland|gnome-shell|mutter|picom|xcompmgr)$/) return "compositor"
            if (n ~ /^(openbox|fluxbox|icewm|xfwm4)$/) return "wm"
            if (n ~ /^(tint2|xfce4-panel|plasmashell)$/) return "panel"
            return "rest"
        }
        END {
            for (p in parent)
                for (q = p; q != "" && q > 1; q = parent[q]) {
                    if (q == own) { if (wine == "") print p, "own"; break }
                    if (q == me) break
                    if (parent[q] == root) { print p, column(name[p]); break }
                }
        }'
    if [[ -n ${VPQ_COST_EXE:-} ]]; then
        local kind column
        for kind in own:own server:wineserver helpers:wine; do
            column=${kind#*:}
            cost_wine_pids "${kind%%:*}" | awk -v c="$column" '{ print $1, c }'
        done
    fi
}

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

# cost_snapshot PID: the time, then "pid column ns" for every process counted.
cost_snapshot() {
    local pid column files=() columns=()
    while read -r pid column; do
        files+=(/proc/"$pid"/task/*/schedstat)
        columns+=("$pid:$column")
    done < <(cost_processes "$1")
    {
        echo "${EPOCHREALTIME/./}"
        # One read of every thread's account; a thread that ended since is skipped.
        ((${#files[@]} == 0)) || { grep -sH '' "${files[@]}" || true; } |
            awk -v columns="${columns[*]}" '
                BEGIN { n = split(columns, c, " "); for (i = 1; i <= n; ++i) { split(c[i], pc, ":"); col[pc[1]] = pc[2] } }
                {
                    i = index($0, ":"); split(substr($0, 1, i - 1), path, "/")
                    split(substr($0, i + 1), field, " "); ns[path[3]] += field[1]
                }
                END { for (p in ns) if (p in col) printf "%s %s %.0f\n", p, col[p], ns[p] }'
    }
}

# cost_delta BEFORE AFTER: "column ns" for every column, and "us" for the wall
# time between two snapshots.
cost_delta() {
    awk -v columns="$cost_columns" '
        FNR == 1 { t[FILENAME == ARGV[1]] = $1; next }
        FILENAME == ARGV[1] { before[$1] = $3; next }
        { d = $3 - ($1 in before ? before[$1] : 0); if (d > 0) ns[$2] += d }
        END {
            n = split(columns, c, " ")
            for (i = 1; i <= n; ++i) printf "%s %.0f\n", c[i], ns[c[i]]
            printf "us %.0f\n", t[0] - t[1]
        }' <(printf '%s\n' "$1") <(printf '%s\n' "$2")
}

# cost_write PREFIX "column ns"... "us N": the columns in ms per 60 ms of wall time.
cost_write() {
    awk -v p="$1" -v wine="${VPQ_COST_EXE:-}" '
        $1 == "us" { us = $2; next }
        { ns[$1] = $2; order[n++] = $1; whole += $2 }
        END {
            frames = us / 60000
            printf "%s_seconds %.1f\n", p, us / 1e6
            for (i = 0; i < n; ++i) {
                k = order[i]
                if (wine == "" && (k == "wineserver" || k == "wine")) continue
                printf "%s_%s %.3f\n", p, k, (frames > 0 ? ns[k] / 1e6 / frames : 0)
            }
            printf "%s_whole %.3f\n", p, (frames > 0 ? whole / 1e6 / frames : 0)
        }' >>"$OUT"
}

# cost_cores_ms: the time the cores this driver may run on have been busy, in
# ms (/proc/stat, in clock ticks), for what else shared them.
cost_cores_ms() {
    local allowed
    allowed=$(awk '$1 == "Cpus_allowed_list:" { print $2 }' /proc/$$/status)
    awk -v allowed="$allowed" -v hz="$(getconf CLK_TCK)" '
        BEGIN {
            n = split(allowed, range, ",")
            for (i = 1; i <= n; ++i) {
                if (split(range[i], end, "-") == 1) end[2] = end[1]
                for (c = end[1]; c <= end[2]; ++c) mine["cpu" c] = 1
            }
        }
        $1 in mine { busy += $2 + $3 + $4 + $7 + $8 + $9 }
        END { printf "%.0f\n", busy * 1000 / hz }' /proc/stat
}

# cost_end also writes PREFIX_cores_other: the time the driver's cores spent on
# anything but the session (the driver's own tools, other programs of the
# machine), in ms per 60 ms, for a frame period that the machine's load stretched.
cost_begin() {
    cost_at_begin=$(cost_snapshot "$1")
    cost_cores_at_begin=$(cost_cores_ms)
}
cost_end() {
    local cores other
    cores=$(($(cost_cores_ms) - cost_cores_at_begin))
    cost_delta "$cost_at_begin" "$(cost_snapshot "$1")" | cost_write "$2"
    other=$(awk -v p="$2" -v ms="$cores" '
        $1 == p "_seconds" { frames = $2 * 1000 / 60 }
        $1 == p "_whole" { whole = $2 }
        END { if (frames > 0) printf "%.3f", ms / frames - whole }' "$OUT")
    echo "$2_cores_other $other" >>"$OUT"
}

# Phases: each one's columns are summed over all its stretches.
declare -A cost_phase_stretches=()
cost_phase_begin() {
    cost_phase_pid=$1 cost_phase_now=walk
    cost_phase_at=$(cost_snapshot "$1")
}
cost_phase() {
    local now
    now=$(cost_snapshot "$cost_phase_pid")
    cost_phase_stretches[$cost_phase_now]+=$(cost_delta "$cost_phase_at" "$now")$'\n'
    cost_phase_at=$now cost_phase_now=$1
}
cost_phase_end() {
    local phase
    cost_phase walk
    for phase in "${!cost_phase_stretches[@]}"; do
        printf '%s' "${cost_phase_stretches[$phase]}" |
            awk '{ sum[$1] += $2; if (!($1 in seen)) { seen[$1] = 1; order[n++] = $1 } }
                END { for (i = 0; i < n; ++i) print order[i], sum[order[i]] }' | cost_write "$1_$phase"
    done
}
