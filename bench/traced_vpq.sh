#!/usr/bin/env bash
# Runs $VPQ_TRACED with the given arguments under xtrace, which writes every
# request, reply and event to $VPQ_TRACE_OUT (lists in full, for the outline
# replay). xtrace listens on a display number of its own; the program talks to
# the real display through it.
set -euo pipefail
n=100
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
exec xtrace -n -m 100000 -D ":$n" -o "$VPQ_TRACE_OUT" -- "$VPQ_TRACED" "$@"
