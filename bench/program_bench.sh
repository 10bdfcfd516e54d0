#!/usr/bin/env bash
# Another program alone on a desktop (run it under tests/desktop/run-desktop.sh):
#
#   program_bench.sh OUT PREFIX SECONDS COMMAND [ARGS...]
#
# Starts COMMAND, gives it two seconds (VPQ_BENCH_SETTLE) to come up, then
# measures SECONDS of the whole desktop's CPU time (desktop_cost.sh) and writes
# it to OUT as PREFIX_*.
set -euo pipefail
source "$(dirname "$0")/desktop_cost.sh"
readonly OUT=$1 PREFIX=$2 MEASURED=$3
shift 3
"$@" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep "${VPQ_BENCH_SETTLE:-2}"
kill -0 "$pid" 2>/dev/null || { echo "program_bench: $1 did not keep running" >&2; exit 1; }
cost_begin "$pid"
sleep "$MEASURED"
kill -0 "$pid" 2>/dev/null || { echo "program_bench: $1 ended while measured" >&2; exit 1; }
cost_end "$pid" "$PREFIX"
