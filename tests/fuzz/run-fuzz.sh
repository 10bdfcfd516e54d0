#!/usr/bin/env bash
# Runs one fuzz target of a fuzz tree for SECONDS, starting from every stored
# block; fails on any finding (a crash, a leak, undefined behaviour or a broken
# property), whose input is kept in the tree's findings/ folder.
#
#   tests/fuzz/run-fuzz.sh FUZZ_TREE TARGET SECONDS
#
# TARGET is region_block or shape_stores. What the runs find interesting is kept
# in FUZZ_TREE/corpus/TARGET, so later runs go on from there.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 FUZZ_TREE TARGET SECONDS" >&2
    exit 2
fi
tree=$1 target=$2 seconds=$3
fuzzer=$tree/tests/fuzz/vpq_fuzz_$target
seeds_tool=$tree/tests/fuzz/vpq_fuzz_seeds
if [[ ! -x $fuzzer || ! -x $seeds_tool ]]; then
    echo "run-fuzz: no fuzz targets in $tree (./test.sh builds them with clang)" >&2
    exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$seeds_tool" "$scratch/seeds"
mkdir -p "$tree/corpus/$target" "$tree/findings"

# A record of the shape store, behind the byte that chooses it, is the longest input.
echo "run-fuzz: $target for $seconds s from $(find "$scratch/seeds/$target" -type f | wc -l) stored blocks"
"$fuzzer" -max_total_time="$seconds" -max_len=9700 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$tree/findings/$target-" \
    "$tree/corpus/$target" "$scratch/seeds/$target" 2>"$scratch/log" || {
    status=$?
    grep -v '^#' "$scratch/log" | tail -n 60 >&2
    echo "run-fuzz: $target found a fault; its input is in $tree/findings/" >&2
    exit "$status"
}
grep -E '^(Done|stat::number_of_executed_units)' "$scratch/log" || true
