#!/usr/bin/env bash
# Builds a Release tree with the benchmarks and measures VPQ, printing one table:
#
#   ./bench.sh             the frame's work on the headless backend (4, 10, 20
#                          zombies, with and without a burst), then the real binary
#                          on a virtual desktop: start-up, a minute of play beside
#                          the floor program, peak memory, the frame period
#   ./bench.sh endurance   a million headless frames, and the real binary left
#                          lingering for ten minutes after a defeat
#   ./bench.sh storms      the real binary through storms of input (a thousand keys,
#                          ten thousand keys, a 100,000-character paste, clicks and
#                          menus): the frame gaps and the memory they cost
#   ./bench.sh fuzz        the region-data readers fuzzed for ten minutes each
#                          (VPQ_FUZZ_SECONDS), going on from the corpus of earlier runs
#
# Medians and ratios are what to quote: absolute times on shared machines drift.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

mode=${1:-all}
case $mode in
    all | endurance | storms | fuzz) ;;
    *) echo "usage: $0 [endurance | storms | fuzz]" >&2; exit 2 ;;
esac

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
    cmake --build "$tree" --target vpq vpq_shape_watch vpq_screen_read vpq_shape_dump vpq_bind_keys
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

# What the benchmarks need beyond the game's own packages.
VPQ_PACKAGES+=(xrestop)
vpq_install_packages
build=build/bench
vpq_build $build -DCMAKE_BUILD_TYPE=Release -DVPQ_TESTS=OFF -DVPQ_BENCHMARKS=ON

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
desktop=tests/desktop/run-desktop.sh
watch=$build/support/vpq_shape_watch

# row WHAT MEASURED TARGET VERDICT
row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"; }
verdict() { awk "BEGIN { exit !($1) }" && echo ok || echo MISSED; }
value() { awk -v k="$2" '$1 == k { print $2 }' "$1"; }

if [[ $mode == all ]]; then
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

    echo "bench: the real binary on a virtual desktop (five starts, then a minute of play)"
    VPQ_DESKTOP_DEADLINE=30 "$desktop" bash bench/desktop_bench.sh "$build/app/vpq" "$watch" \
        "$build/bench/vpq_floor_program" "$scratch/desktop.txt" 2> >(grep -v '^QStandardPaths' >&2)
    d=$scratch/desktop.txt

    echo
    row "measure" "measured" "target" "verdict"
    row "---" "---" "---" "---"
    while read -r zombies burst us pct; do
        target=— ok=—
        if [[ $zombies == 20 && $burst == 1 ]]; then
            target="≤ 120 µs (0.2 %)"
            ok=$(verdict "$us <= 120")
        fi
        what="frame work, $zombies zombies"
        [[ $burst == 1 ]] && what="$what, burst playing"
        row "$what" "$us µs ($pct % of 60 ms)" "$target" "$ok"
    done <"$scratch/frame.txt"
    game_ms=$(awk -v c="$(value "$d" game_cpu_s)" -v n="$(value "$d" game_frames)" 'BEGIN { printf "%.3f", c * 1000 / n }')
    floor_ms=$(awk -v c="$(value "$d" floor_cpu_s)" -v n="$(value "$d" floor_frames)" 'BEGIN { printf "%.3f", c * 1000 / n }')
    ratio=$(awk -v a="$game_ms" -v b="$floor_ms" 'BEGIN { printf "%.2f", a / b }')
    row "CPU per frame, game (60 s of play, $(value "$d" game_frames) frames, $(value "$d" bursts) bursts)" \
        "$game_ms ms" "—" "—"
    row "CPU per frame, floor program (same minute)" "$floor_ms ms" "—" "—"
    row "CPU per frame, game ÷ floor" "$ratio ×" "≤ 1.5 ×" "$(verdict "$ratio <= 1.5")"
    peak=$(awk -v k="$(value "$d" game_peak_kb)" 'BEGIN { printf "%.1f", k / 1024 }')
    row "peak resident memory (VmHWM)" "$peak MB" "≤ 60 MB" "$(verdict "$peak <= 60")"
    row "start to the strip's first outline (median of 5: $(value "$d" startup_all_ms) ms)" \
        "$(value "$d" startup_ms) ms" "≤ 300 ms" "$(verdict "$(value "$d" startup_ms) <= 300")"
    mean=$(value "$d" game_period_mean_ms)
    row "frame period at the X server, mean" "$mean ms" "60 ms ± 1 %" "$(verdict "$mean >= 59.4 && $mean <= 60.6")"
    p99=$(value "$d" game_period_p99_ms)
    row "frame period at the X server, 99th percentile (largest $(value "$d" game_period_max_ms) ms)" \
        "$p99 ms" "≤ 70 ms" "$(verdict "$p99 <= 70")"
    row "floor program's frame period, mean / 99th percentile" \
        "$(value "$d" floor_period_mean_ms) / $(value "$d" floor_period_p99_ms) ms" "—" "—"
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
        "< 1024 KB" "$(verdict "$(value "$l" linger_rss_growth_kb) < 1024")"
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
