# shellcheck shell=bash disable=SC2154  # reads the variables of bench.sh, which sources it
# What VPQ costs the compositing desktops most players have, and how long the
# horde blinks on them; sourced by bench.sh (its on_desktop, table_lib.sh and
# variables).
#
#   compositing_measure   runs, on each of kwin, picom and gnome, each alone for
#                         $seconds s: the desktop idle, VPQ in any-answer play
#                         (split into the time a burst shows and the time the
#                         horde walks and speaks), VPQ lingering, the floor
#                         program and xpenguins; then the blink at five right answers
#   compositing_tables    prints the whole session's CPU by process and the targets

# NAME:compositor process:whether the burst bound holds there
readonly compositing_desktops=(kwin:kwin_x11:bound picom:picom:— gnome:gnome-shell:bound)

compositing_file() { echo "$scratch/compositing-$1.txt"; }
compositing_present() { [[ -f tests/desktop/desktops/$1.sh ]]; }

compositing_measure() {
    local entry name c
    for entry in "${compositing_desktops[@]}"; do
        name=${entry%%:*}
        if ! compositing_present "$name"; then
            echo "bench: the $name desktop is not in this tree; its rows are left out"
            continue
        fi
        c=$(compositing_file "$name")
        echo "bench: on $name, each alone for $seconds s: idle, VPQ playing and lingering, the floor program, xpenguins"
        on_desktop --desktop "$name" bench/program_bench.sh "$c" idle "$seconds" sleep $((seconds + 60))
        on_desktop --desktop "$name" bash bench/desktop_bench.sh play "$vpq" "$watch" "$c" "$seconds"
        on_desktop --desktop "$name" bash bench/desktop_bench.sh linger "$vpq" "$watch" "$c" "$seconds"
        on_desktop --desktop "$name" bench/program_bench.sh "$c" floor "$seconds" "$build/bench/vpq_floor_program"
        on_desktop --desktop "$name" bench/program_bench.sh "$c" xpenguins "$seconds" xpenguins -q -m 60
        echo "bench: on $name, the horde's blink at five right answers"
        on_desktop --desktop "$name" bash bench/blink.sh "$vpq" "$watch" - - - "$blink_watch" "$c" vpq
    done
}

compositing_tables() {
    local entry name c key what
    echo
    echo "Whole-session CPU per 60 ms of wall time (ms), each program alone on a compositing desktop" \
        "(Xvfb 1280 × 800, tint2) for $seconds s; the burst and walk rows split the same play:"
    echo
    row desktop "what ran" program "X server" "window manager" compositor panel "rest of the session" \
        "whole session"
    rule 9
    for entry in "${compositing_desktops[@]}"; do
        name=${entry%%:*}
        compositing_present "$name" || continue
        c=$(compositing_file "$name")
        for what in "idle:nothing but the desktop" \
            "play:VPQ, any-answer play ($(value "$c" bursts) bursts)" \
            "play_burst:VPQ in that play while a burst shows ($(value "$c" play_burst_seconds) s)" \
            "play_walk:VPQ in that play while the horde walks and speaks ($(value "$c" play_walk_seconds) s)" \
            "linger:VPQ, lingering after a defeat, 20 zombies" \
            "floor:bench/floor_program (one 4-rect outline)" "xpenguins:xpenguins (60 ms frames)"; do
            key=${what%%:*}
            row "$name" "${what#*:}" "$(num "$(value "$c" "${key}_own")")" \
                "$(num "$(value "$c" "${key}_xserver")")" "$(num "$(value "$c" "${key}_wm")")" \
                "$(num "$(value "$c" "${key}_compositor")")" "$(num "$(value "$c" "${key}_panel")")" \
                "$(num "$(value "$c" "${key}_rest")")" "$(num "$(value "$c" "${key}_whole")")"
        done
    done
    echo
    echo "The compositor is kwin_x11 on kwin, gnome-shell on gnome, picom (beside openbox) on picom;" \
        "the rest of the session is its bus and what the desktop started beside its parts."
    echo
    row desktop target measured bound verdict
    rule 5
    local compositor bound burst walk r mean p99 off blink play_whole
    for entry in "${compositing_desktops[@]}"; do
        name=${entry%%:*} compositor=${entry#*:}
        bound=${compositor#*:} compositor=${compositor%%:*}
        compositing_present "$name" || continue
        c=$(compositing_file "$name")
        burst=$(value "$c" play_burst_compositor) walk=$(value "$c" play_walk_compositor)
        r=$(ratio "$burst" "$walk")
        if [[ $bound == bound ]]; then
            row "$name" "$compositor's CPU while VPQ bursts ÷ while it walks and speaks" \
                "$r × ($(num "$burst") against $(num "$walk") ms a frame)" "≤ 1.5 ×" \
                "$(judged "$(passes "$r" "<=" 1.5)" "$(excess "$c" play_burst play_walk "while a burst shows")")"
        else
            row "$name" "$compositor's CPU while VPQ bursts ÷ while it walks and speaks" \
                "$r × ($(num "$burst") against $(num "$walk") ms a frame)" "—" "—"
        fi
        blink=$(value "$c" vpq_blink_ms)
        row "$name" "the horde gone from the screen at a right answer, worst of 5 ($(value "$c" vpq_blink_all_ms) ms)" \
            "${blink:-—} ms" "≤ 120 ms (2 frames)" "$(passes "$blink" "<=" 120)"
        mean=$(value "$c" play_period_mean_ms) p99=$(value "$c" play_period_p99_ms)
        off=$(awk -v m="$mean" 'BEGIN { if (m != "") printf "%.2f", (m > 60 ? m - 60 : 60 - m) / 60 * 100 }')
        row "$name" "frame period at the X server in play, mean ($(value "$c" play_frames) frames)" \
            "${mean:-—} ms" "60 ms ± 1 %" "$(judged "$(passes "$off" "<=" 1)" "$(load_beside "$c" play)")"
        row "$name" "frame period at the X server in play, 99th percentile (largest $(value "$c" play_period_max_ms) ms)" \
            "${p99:-—} ms" "≤ 70 ms" "$(judged "$(passes "$p99" "<=" 70)" "$(load_beside "$c" play)")"
        play_whole=$(value "$c" play_whole)
        row "$name" "whole session in play ÷ the floor program's" \
            "$(ratio "$play_whole" "$(value "$c" floor_whole)") ×" "—" "—"
        row "$name" "VPQ's own CPU in play ÷ the floor program's own" \
            "$(ratio "$(value "$c" play_own)" "$(value "$c" floor_own)") ×" "—" "—"
        row "$name" "whole session in play ÷ xpenguins'" \
            "$(ratio "$play_whole" "$(value "$c" xpenguins_whole)") ×" "—" "—"
    done
}
