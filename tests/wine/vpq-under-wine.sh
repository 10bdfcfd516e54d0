#!/usr/bin/env bash
# vpq.exe under Wine in the test prefix, as the end-to-end drivers start the
# game: vpq-under-wine.sh [ARGS...], with VPQ_EXE naming vpq.exe. Its exit
# status is the game's.
set -euo pipefail
: "${VPQ_EXE:?VPQ_EXE must name vpq.exe}"
exec "$(dirname "${BASH_SOURCE[0]}")/run-wine.sh" "$VPQ_EXE" "$@"
