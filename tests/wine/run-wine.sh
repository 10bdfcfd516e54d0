#!/usr/bin/env bash
# Runs a Windows program under Wine in the test prefix, on the current display,
# and gives its exit status; Wine's own processes for this display end with it.
#
#   WINEPREFIX=… tests/wine/run-wine.sh PROGRAM.exe [ARGS...]
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the test prefix}"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# A Wine server still running for another display would carry this run's
# windows there.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
# Ended from outside (a test's deadline), the program and Wine's helpers go too.
trap 'wineserver -k 2>/dev/null; exit 143' TERM INT
status=0
wine "$@" &
wait $! || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
