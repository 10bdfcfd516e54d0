#!/usr/bin/env bash
# Builds a Release tree with the benchmarks and measures VPQ, printing its tables:
#
#   ./bench.sh             the frame's work on the headless backend (4, 10, 20
#                          zombies, with and without a burst); then what VPQ costs
#                          the whole desktop (the program, the X server, the window
#                          manager and the panel), each program alone on a virtual
#                          desktop of its own for VPQ_BENCH_SECONDS (default 60):
#                          on openbox, VPQ in any-answer play and lingering with
#                          twenty zombies, the floor program, a bare-xcb replay of
#                          VPQ's own outlines, xpenguins and oneko; the X requests
#                          per frame by type (xtrace); start-up, peak memory, frame
#                          period, the horde's blink at a right answer. Then on the
#                          compositing desktops (kwin, picom, gnome) the whole
#                          session by process: idle, VPQ playing (bursting and
#                          walking apart) and lingering, the floor program and
#                          xpenguins, and the blink
#   ./bench.sh openbox     the openbox table alone, to compare a change in one
#                          session: five starts, VPQ in any-answer play and the
#                          floor program, each alone on openbox for
#                          VPQ_BENCH_SECONDS, and both under xtrace (their X
#                          requests per frame); the rows it does not measure show —
#   ./bench.sh win32       what vpq.exe costs a desktop under Wine, beside a bare
#                          Win32 replay of the outlines it set (recorded from a
#                          game under xtrace) and the Linux build, on the same
#                          kind of desktop, each for VPQ_BENCH_SECONDS; and 300
#                          frames of its balloons read off the screen while they
#                          step, at 96 and 192 dpi: how many show torn
#   ./bench.sh endurance   a million headless frames, and the real binary left
#                          lingering for ten minutes after a defeat
#   ./bench.sh storms      the real binary through storms of input (a thousand keys,
#                          ten thousand keys, a 100,000-character paste, clicks and
#                          menus): the frame gaps and the memory they cost
#   ./bench.sh fuzz        the region-data readers fuzzed for ten minutes each
#                          (VPQ_FUZZ_SECONDS), going on from the corpus of earlier runs
#   ./bench.sh flake [CTEST_ARGS...]
#                          the desktop games, the contract suite on each desktop
#                          and the Wine tests of test.sh's trees (the packages
#                          written first, for the package's game),
#                          each run until it fails or VPQ_FLAKE_REPEATS times (5) on
#                          two cores (VPQ_FLAKE_CORES, 0,1) with two busy loops
#                          beside them: a failure is a fault of the test or the
#                          game, to be mended. VPQ_FLAKE_WINE=0 leaves the Wine
#                          tests out; CTEST_ARGS (-R storm) choose among the tests
#
# Medians and ratios are what to quote: absolute times on shared machines drift.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

mode=${1:-all}
case $mode in
    all | openbox | win32 | endurance | storms | fuzz | flake) ;;
    *) echo "usage: $0 [openbox | win32 | endurance | storms | fuzz | flake [CTEST_ARGS...]]" >&2; exit 2 ;;
esac

if [[ $mode == flake ]]; then
    shift
    VPQ_PACKAGES+=("${VPQ_TEST_PACKAGES[@]}" fcitx5 fcitx5-mozc fcitx5-frontend-qt6 dbus-daemon dbus-bin)
    readonly cores=${VPQ_FLAKE_CORES:-0,1} repeats=${VPQ_FLAKE_REPEATS:-5} wine=${VPQ_FLAKE_WINE:-1}
    vpq_install_packages
    VPQ_APT_OPTIONS=--no-install-recommends vpq_install_packages "${VPQ_DESKTOP_PACKAGES[@]}"
    # The build and everything after it keep to those cores.
    taskset -cp "$cores" $$ >/dev/null
    vpq_build build/test -DCMAKE_BUILD_TYPE=Debug -DVPQ_SANITIZE=ON -DVPQ_TESTS=ON
    vpq_install_packages "${VPQ_PACKAGE_TEST_PACKAGES[@]}"
    ./package.sh # e2e.package installs the Debian package it writes
    if ((wine)); then
        vpq_install_packages "${VPQ_WINDOWS_PACKAGES[@]}"
        export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all
        [ -f build/windows/build.ninja ] || cmake --preset windows
        cmake --build --preset windows
    fi
    busy=()
    stop_busy() { ((${#busy[@]} == 0)) || kill "${busy[@]}" 2>/dev/null || true; }
    trap stop_busy EXIT
    for _ in 1 2; do
        taskset -c "$cores" bash -c 'while :; do :; done' &
        busy+=($!)
    done
    suites="the desktop games, the contract on each desktop"
    ((wine)) && suites+=" and the Wine tests"
    echo "bench: $suites, up to $repeats times each on cores $cores beside two busy loops"
    status=0
    # One at a time, as the desktops take turns (RESOURCE_LOCK desktop). The
    # contract suite's desktop runs are timed by a real window manager too.
    ctest --test-dir build/test -L '^(e2e|desktop)$' -LE open_fault --output-on-failure \
        --repeat until-fail:"$repeats" "$@" || status=$?
    if ((wine)); then
        ctest --preset windows -L wine --output-on-failure --repeat until-fail:"$repeats" "$@" ||
            status=$?
    fi
    ((status == 0)) && echo "bench: $suites passed $repeats times each under load"
    exit "$status"
fi

if [[ $mode == fuzz ]]; then
    vpq_install_packages
    vpq_build_fuzz build/fuzz
    for target in region_block shape_stores; do
        tests/fuzz/run-fuzz.sh build/fuzz "$target" "${VPQ_FUZZ_SECONDS:-600}"
    done
    exit 0
fi

if [[ $mode == storms ]]; then
    vpq_install_packages
    # The Release game with the end-to-end tools beside it.
    tree=build/bench-storms
    [ -f "$tree/build.ninja" ] || cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVPQ_TESTS=ON
    cmake --build "$tree" --target vpq vpq_shape_watch vpq_screen_read vpq_shape_dump vpq_bind_keys vpq_judge
    export VPQ_JUDGE=$tree/support/vpq_judge
    report=$(mktemp)
    trap 'rm -f "$report"' EXIT
    for kind in keys typing paste clicks; do
        echo "bench: the $kind storm"
        VPQ_STORM_REPORT=$report tests/desktop/run-desktop.sh bash tests/e2e/storm.sh "$kind" \
            "$tree/app/vpq" "$tree/support/vpq_shape_watch" "$tree/tests/e2e/vpq_screen_read" \
            "$tree/support/vpq_shape_dump" "$tree/support/vpq_bind_keys" 2> >(grep -v '^QStandardPaths' >&2)
    done
    echo
    echo "| storm | took | longest / median frame gap (storm + 1 s) | resident before → after (peak) |"
    echo "| --- | --- | --- | --- |"
    for kind in keys typing paste clicks; do
        m() { awk -v k="$kind" -v w="$1" '$1 == k && $2 == w { print $3 }' "$report"; }
        mb() { awk -v kb="$(m "$1")" 'BEGIN { printf "%.1f", kb / 1024 }'; }
        echo "| $kind | $(m storm_ms) ms | $(m longest_gap_ms) / $(m median_gap_ms) ms |" \
            "$(mb rss_before_kb) → $(mb rss_after_kb) MB ($(mb rss_peak_kb)) |"
    done
    exit 0
fi

# What the benchmarks need beyond the game's own packages: the tracer, the other
# programs measured, a session bus for the traced runs (dbus-run-session), and
# the compositing desktops (without their recommendations, as test.sh has them).
VPQ_PACKAGES+=("${VPQ_TEST_PACKAGES[@]}" xrestop xtrace xpenguins oneko dbus-daemon)
vpq_install_packages
if [[ $mode == all ]]; then
    VPQ_APT_OPTIONS=--no-install-recommends vpq_install_packages "${VPQ_DESKTOP_PACKAGES[@]}"
fi
build=build/bench
vpq_build $build -DCMAKE_BUILD_TYPE=Release -DVPQ_TESTS=OFF -DVPQ_BENCHMARKS=ON

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
desktop=tests/desktop/run-desktop.sh
watch=$build/support/vpq_shape_watch
export VPQ_JUDGE=$build/support/vpq_judge  # what the desktop runs conclude from the X server
source bench/table_lib.sh

seconds=${VPQ_BENCH_SECONDS:-60}
# A desktop that does not come up in time on a loaded machine gets one more try.
# Every run has a deadline: the measured time and four minutes more (a defeat
# takes up to two, the blink's answers up to two and a half). A run that fails
# or passes it is ended and named, and the benchmark goes on: its figures show
# as "—", and the run ends with status 1 after the tables.
step_deadline=$((seconds + 240))
failed_steps=()
on_desktop() {
    local try status
    for try in 1 2; do
        status=0
        VPQ_DESKTOP_DEADLINE=30 timeout -k 10 "$step_deadline" "$desktop" "$@" \
            2> >(grep -v -e '^QStandardPaths' -e 'Failed to set fd limit' >&2) || status=$?
        ((status == 0)) && return 0
        if ((status == 124 || status == 137)); then
            echo "bench: step failed: '$*' passed its deadline of $step_deadline s (try $try of 2)" >&2
        else
            echo "bench: step failed: '$*' ended with status $status (try $try of 2)" >&2
        fi
    done
    echo "bench: giving up at '$*'" >&2
    failed_steps+=("$*")
    return 0
}
# The steps that failed, after the tables; the run's status.
report_failed_steps() {
    ((${#failed_steps[@]} == 0)) && return 0
    echo
    echo "Steps that failed (their figures show as —):"
    printf -- '- %s\n' "${failed_steps[@]}"
    return 1
}

if [[ $mode == win32 ]]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target vpq vpq_region_replay
    export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all
    tests/wine/prefix.sh
    export VPQ_EXE=$PWD/build/windows/app/vpq.exe
    replay=$PWD/build/windows/bench/vpq_region_replay.exe
    w=$scratch/win32.txt l=$scratch/linux.txt
    echo "bench: vpq.exe under xtrace, 20 s of any-answer play: the outlines it sets"
    VPQ_TRACED=tests/wine/vpq-under-wine.sh VPQ_TRACE_OUT=$scratch/wine.trace on_desktop \
        bash bench/desktop_bench.sh play bench/traced.sh "$watch" "$scratch/traced.txt" 20
    "$build/bench/vpq_outline_replay" --dump "$scratch/wine.trace" >"$scratch/wine.dump" ||
        failed_steps+=("the outlines in vpq.exe's trace")
    echo "bench: each program alone on a desktop of its own for $seconds s, the whole desktop's CPU"
    echo "bench:   vpq.exe, any-answer play"
    VPQ_COST_EXE=vpq.exe on_desktop bash bench/desktop_bench.sh play tests/wine/vpq-under-wine.sh \
        "$watch" "$w" "$seconds"
    echo "bench:   the Win32 replay of its outlines"
    VPQ_COST_EXE=vpq_region_replay.exe VPQ_BENCH_SETTLE=6 on_desktop bench/program_bench.sh "$w" \
        replay "$seconds" tests/wine/run-wine.sh "$replay" "$(winepath -w "$scratch/wine.dump")" \
        $((seconds + 20))
    echo "bench:   the Linux build, any-answer play"
    (unset WINEPREFIX && on_desktop bash bench/desktop_bench.sh play "$build/app/vpq" "$watch" "$l" "$seconds")
    echo "bench: vpq.exe's balloons read off the screen while they step, at 96 and at 192 dpi"
    on_desktop bash bench/balloon_frames.sh tests/wine/vpq-under-wine.sh "$watch" - - - \
        "$build/bench/vpq_balloon_frames" "$w" dpi96
    (export WINEPREFIX=$WINEPREFIX-192 && VPQ_WINE_LOGPIXELS=192 tests/wine/prefix.sh &&
        on_desktop --desktop dpi192 bash bench/balloon_frames.sh tests/wine/vpq-under-wine.sh "$watch" - - - \
            "$build/bench/vpq_balloon_frames" "$w" dpi192)

    echo
    echo "CPU per 60 ms of wall time (ms), each program alone on a desktop (Xvfb, openbox, tint2) for $seconds s:"
    echo
    printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' program "its own" wineserver \
        "Wine's other processes" Xvfb "openbox + tint2" "whole desktop" "whole ÷ replay"
    rule 8
    replay_whole=$(value "$w" replay_whole)
    for entry in "$w:play:vpq.exe, any-answer play ($(value "$w" bursts) bursts)" \
        "$w:replay:bare Win32 replay of vpq.exe's outlines" \
        "$l:play:Linux build, any-answer play ($(value "$l" bursts) bursts)"; do
        file=${entry%%:*} rest=${entry#*:}
        key=${rest%%:*}
        wm=$(awk -v a="$(value "$file" "${key}_wm")" -v b="$(value "$file" "${key}_panel")" \
            'BEGIN { if (a != "") print a + b }')
        row "${rest#*:}" "$(num "$(value "$file" "${key}_own")")" "$(num "$(value "$file" "${key}_wineserver")")" \
            "$(num "$(value "$file" "${key}_wine")")" "$(num "$(value "$file" "${key}_xserver")")" "$(num "$wm")" \
            "$(num "$(value "$file" "${key}_whole")")" "$(ratio "$(value "$file" "${key}_whole")" "$replay_whole") ×"
    done
    echo
    r=$(ratio "$(value "$w" play_whole)" "$replay_whole")
    row "target" "measured" "bound" "verdict"
    rule 4
    row "vpq.exe's whole Wine desktop in play ÷ the replay's" "$r ×" "≤ 1.3 ×" \
        "$(judged "$(passes "$r" "<=" 1.3)" "$(excess "$w" play replay "over the replay")")"
    for dpi in 96 192; do
        torn=$(value "$w" "dpi${dpi}_torn_frames") in_a_row=$(value "$w" "dpi${dpi}_torn_in_a_row")
        row "torn balloon frames at $dpi dpi, 15 ms apart (whole $(value "$w" "dpi${dpi}_whole_after_ms") ms after its first piece)" \
            "${torn:-—} of $(value "$w" "dpi${dpi}_balloon_frames"), ${in_a_row:-—} in a row" "0" \
            "$(judged "$(passes "$torn" "<=" 0)" "Wine moves and shows the pieces one window at a time")"
    done
    report_failed_steps
    exit 0
fi

# The openbox mode leaves out every step but the openbox table's play and floor.
whole_run() { [[ $mode == all ]]; }
if [[ $mode == all || $mode == openbox ]]; then
    : >"$scratch/frame.txt"
    if whole_run; then
        echo "bench: the frame's work on the headless backend (5 repetitions, medians)"
        "$build/bench/vpq_frame_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
            --benchmark_out="$scratch/frame.json" --benchmark_out_format=json >/dev/null
        awk '
            /"name":/ { name = $2; gsub(/[",]/, "", name) }
            /"cpu_time":/ { cpu = $2; gsub(/,/, "", cpu) }
            /"budget_pct":/ { pct = $2; gsub(/,/, "", pct) }
            /^ *}/ && name ~ /_median$/ {
                split(name, part, "/"); sub(/zombies:/, "", part[2]); sub(/burst:/, "", part[3]); sub(/_median/, "", part[3])
                printf "%s %s %.2f %.4f\n", part[2], part[3], cpu, pct; name = ""
            }' "$scratch/frame.json" >"$scratch/frame.txt"
    fi

    d=$scratch/desktop.txt
    vpq=$build/app/vpq
    blink_watch=$build/bench/vpq_blink_watch
    echo "bench: the real binary on a virtual desktop: five starts"
    on_desktop bash bench/desktop_bench.sh startup "$vpq" "$watch" "$d"
    echo "bench: each program alone on a desktop of its own for $seconds s, the whole desktop's CPU"
    echo "bench:   VPQ, any-answer play"
    on_desktop bash bench/desktop_bench.sh play "$vpq" "$watch" "$d" "$seconds"
    if whole_run; then
        echo "bench:   VPQ, lingering with twenty zombies after a defeat"
        on_desktop bash bench/desktop_bench.sh linger "$vpq" "$watch" "$d" "$seconds"
    fi
    echo "bench:   the floor program"
    on_desktop bench/program_bench.sh "$d" floor "$seconds" "$build/bench/vpq_floor_program"
    if whole_run; then
        echo "bench:   xpenguins, oneko"
        on_desktop bench/program_bench.sh "$d" xpenguins "$seconds" xpenguins -q -m 60
        on_desktop bench/program_bench.sh "$d" oneko "$seconds" /usr/games/oneko
        echo "bench:   the horde's blink at five right answers, by the screen's pixels"
        on_desktop bash bench/blink.sh "$vpq" "$watch" - - - "$blink_watch" "$d" vpq
    fi
    echo "bench:   VPQ and the floor program under xtrace: their requests, and VPQ's outlines"
    export VPQ_TRACED=$vpq
    VPQ_TRACE_OUT=$scratch/play.trace on_desktop bash bench/desktop_bench.sh play \
        bench/traced.sh "$watch" "$scratch/traced.txt" 20
    whole_run && VPQ_TRACE_OUT=$scratch/linger.trace on_desktop bash bench/desktop_bench.sh linger \
        bench/traced.sh "$watch" "$scratch/traced.txt" 20
    VPQ_TRACED=$build/bench/vpq_floor_program VPQ_TRACE_OUT=$scratch/floor.trace \
        on_desktop bench/traced.sh 200
    if whole_run; then
        echo "bench:   the recorded outlines replayed with bare xcb"
        # The linger trace holds the lost game before it: only its last 250 frames
        # (15 s, all of them lingering) count.
        on_desktop bench/program_bench.sh "$d" replay_play "$seconds" \
            "$build/bench/vpq_outline_replay" "$scratch/play.trace" $((seconds + 10))
        on_desktop bench/program_bench.sh "$d" replay_linger "$seconds" \
            "$build/bench/vpq_outline_replay" "$scratch/linger.trace" $((seconds + 10)) 250
    fi
    for what in play:0 linger:250 floor:0; do
        trace=$scratch/${what%%:*}.trace
        if [[ -s $trace ]]; then
            bench/requests_per_frame.sh "$trace" "${what#*:}" >"${trace%.trace}.requests"
        else
            echo "frames 0" >"${trace%.trace}.requests"
        fi
    done
    source bench/compositing.sh
    whole_run && compositing_measure

    echo
    row "measure" "measured" "target" "verdict"
    rule 4
    while read -r zombies burst us pct; do
        target=— ok=—
        if [[ $zombies == 20 && $burst == 1 ]]; then
            target="≤ 120 µs (0.2 %)"
            ok=$(passes "$us" "<=" 120)
        fi
        what="frame work, $zombies zombies"
        [[ $burst == 1 ]] && what="$what, burst playing"
        row "$what" "$us µs ($pct % of 60 ms)" "$target" "$ok"
    done <"$scratch/frame.txt"
    peak=$(awk -v k="$(value "$d" game_peak_kb)" 'BEGIN { if (k != "") printf "%.1f", k / 1024 }')
    row "peak resident memory (VmHWM), play" "${peak:-—} MB" "≤ 60 MB" "$(passes "$peak" "<=" 60)"
    startup=$(value "$d" startup_ms)
    row "start to the strip's first outline (median of 5: $(value "$d" startup_all_ms) ms)" \
        "${startup:-—} ms" "≤ 300 ms" "$(passes "$startup" "<=" 300)"
    for what in play linger; do
        mean=$(value "$d" ${what}_period_mean_ms) p99=$(value "$d" ${what}_period_p99_ms)
        off=$(awk -v m="$mean" 'BEGIN { if (m != "") printf "%.2f", (m > 60 ? m - 60 : 60 - m) / 60 * 100 }')
        row "frame period at the X server, $what, mean ($(value "$d" ${what}_frames) frames)" \
            "${mean:-—} ms" "60 ms ± 1 %" "$(judged "$(passes "$off" "<=" 1)" "$(load_beside "$d" $what)")"
        row "frame period at the X server, $what, 99th percentile (largest $(value "$d" ${what}_period_max_ms) ms)" \
            "${p99:-—} ms" "≤ 70 ms" "$(judged "$(passes "$p99" "<=" 70)" "$(load_beside "$d" $what)")"
    done
    blink=$(value "$d" vpq_blink_ms)
    row "the horde gone from the screen at a right answer, worst of 5 ($(value "$d" vpq_blink_all_ms) ms)" \
        "${blink:-—} ms" "≤ 120 ms (2 frames)" "$(passes "$blink" "<=" 120)"

    echo
    echo "CPU per 60 ms of wall time (ms), each program alone on its desktop (Xvfb, openbox, tint2) for $seconds s:"
    echo
    row program "its own" Xvfb "openbox + tint2" "whole desktop" "whole ÷ floor" "own ÷ floor"
    rule 7
    floor_whole=$(value "$d" floor_whole) floor_own=$(value "$d" floor_own)
    for entry in "play:VPQ, any-answer play ($(value "$d" bursts) bursts)" \
        "linger:VPQ, lingering after a defeat, 20 zombies" \
        "floor:bench/floor_program (one 4-rect outline)" \
        "replay_play:bare xcb replay of VPQ's play outlines" \
        "replay_linger:bare xcb replay of VPQ's linger outlines" \
        "xpenguins:xpenguins (60 ms frames)" "oneko:oneko"; do
        key=${entry%%:*}
        own=$(value "$d" "${key}_own") whole=$(value "$d" "${key}_whole")
        wm=$(awk -v a="$(value "$d" "${key}_wm")" -v b="$(value "$d" "${key}_panel")" \
            'BEGIN { if (a != "") print a + b }')
        row "${entry#*:}" "$(num "$own")" "$(num "$(value "$d" "${key}_xserver")")" "$(num "$wm")" \
            "$(num "$whole")" "$(ratio "$whole" "$floor_whole") ×" "$(ratio "$own" "$floor_own") ×"
    done

    echo
    play_whole=$(value "$d" play_whole)
    r1=$(ratio "$play_whole" "$floor_whole")
    r2=$(ratio "$(value "$d" linger_whole)" "$(value "$d" replay_linger_whole)")
    r3=$(ratio "$(value "$d" play_own)" "$floor_own")
    r4=$(ratio "$play_whole" "$(value "$d" xpenguins_whole)")
    r5=$(ratio "$play_whole" "$(value "$d" replay_play_whole)")
    row "target" "measured" "bound" "verdict"
    rule 4
    row "whole desktop in play ÷ the floor program's whole desktop" "$r1 ×" "≤ 1.3 ×" \
        "$(judged "$(passes "$r1" "<=" 1.3)" "$(excess "$d" play floor "over the floor program")")"
    row "whole desktop lingering (20 zombies) ÷ the replay of the same outlines" "$r2 ×" "≤ 2 ×" \
        "$(judged "$(passes "$r2" "<=" 2)" "$(excess "$d" linger replay_linger "over the replay")")"
    row "VPQ's own CPU in play ÷ the floor program's own" "$r3 ×" "≤ 1.5 ×" \
        "$(judged "$(passes "$r3" "<=" 1.5)" "VPQ $(num "$(value "$d" play_own)") against $(num "$floor_own") ms a frame")"
    row "aim: whole desktop in play ÷ xpenguins' whole desktop" "$r4 ×" "< 1 ×" \
        "$(judged "$(passes "$r4" "<" 1)" "$(excess "$d" play xpenguins "over xpenguins")")"
    row "aim: whole desktop in play ÷ the bare-xcb replay of its outlines" "$r5 ×" "≤ 1.5 ×" \
        "$(judged "$(passes "$r5" "<=" 1.5)" "$(excess "$d" play replay_play "over the replay")")"

    echo
    echo "X requests sent and events received per frame, by type (xtrace; above 0.05 a frame):"
    echo
    row type "VPQ play" "VPQ lingering" "floor program"
    rule 4
    awk '
        FNR == 1 { col++ }
        $1 == "frames" { frames[col] = $2; next }
        { k = $1 " " $2; if (!(k in seen)) { seen[k] = 1; order[n++] = k } v[k, col] = $3 }
        END {
            printf "| frames traced | %d | %d | %d |\n", frames[1], frames[2], frames[3]
            for (i = 0; i < n; ++i) {
                k = order[i]
                if (v[k, 1] < 0.05 && v[k, 2] < 0.05 && v[k, 3] < 0.05) continue
                printf "| %s | %.2f | %.2f | %.2f |\n", k, v[k, 1], v[k, 2], v[k, 3]
            }
        }' "$scratch/play.requests" "$scratch/linger.requests" "$scratch/floor.requests"

    whole_run && compositing_tables
    report_failed_steps
fi

if [[ $mode == endurance ]]; then
    echo "bench: a million headless frames and ten minutes of lingering, side by side"
    "$build/bench/vpq_endurance" >"$scratch/endurance.txt" &
    headless=$!
    linger_status=0
    VPQ_DESKTOP_DEADLINE=30 "$desktop" bash bench/linger_endurance.sh "$build/app/vpq" "$watch" \
        "$scratch/linger.txt" 10 2> >(grep -v '^QStandardPaths' >&2) || linger_status=$?
    headless_status=0
    wait "$headless" || headless_status=$?
    cat "$scratch/endurance.txt"
    l=$scratch/linger.txt

    echo
    row "measure" "measured" "target" "verdict"
    row "---" "---" "---" "---"
    e=$scratch/endurance.txt
    row "headless, 1,000,000 frames: regions left outside the windows after a frame" \
        "$(grep -o '[0-9]* frames (first' "$e" | grep -o '^[0-9]*') frames" "0" \
        "$( ((headless_status == 0)) && echo ok || echo MISSED)"
    row "headless: memory growth, later half against earlier" \
        "$(sed -n 's/^growth.*: //p' "$e")" "< 1 MB resident, < 64 KB heap" \
        "$( ((headless_status == 0)) && echo ok || echo MISSED)"
    row "real binary, 10 minutes lingering: resident memory growth" \
        "$(value "$l" linger_rss_growth_kb) KB ($(value "$l" linger_rss_first_kb) → $(value "$l" linger_rss_last_kb) KB)" \
        "< 1024 KB" "$(passes "$(value "$l" linger_rss_growth_kb)" "<" 1024)"
    row "real binary: X resources (windows, pixmaps, GCs, pictures, pixmap bytes)" \
        "$(value "$l" linger_x_first) → $(value "$l" linger_x_last)" "unchanged" \
        "$([[ $(value "$l" linger_x_first) == "$(value "$l" linger_x_last)" ]] && echo ok || echo MISSED)"
    row "real binary: its windows on the display" \
        "$(value "$l" linger_windows_first) → $(value "$l" linger_windows_last)" "unchanged" \
        "$([[ $(value "$l" linger_windows_first) == "$(value "$l" linger_windows_last)" ]] && echo ok || echo MISSED)"
    row "real binary: CPU per linger pass (20 zombies, strip only)" \
        "$(value "$l" linger_cpu_ms_per_frame) ms" "—" "—"
    ((headless_status == 0 && linger_status == 0))
fi
