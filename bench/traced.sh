#!/usr/bin/env bash
# Runs $VPQ_TRACED with the given arguments under xtrace, which writes every
# request, reply and event to $VPQ_TRACE_OUT (lists in full, for the outline
# replay). xtrace listens on a display number of its own; the program talks to
# the real display through it. A TERM (the shape watch ending the game) ends
# xtrace, and with it the program's connection.
#
# xtrace ends once the program has ended and every client of its display has
# gone, so the program gets a session bus of its own (dbus-run-session): a Qt
# program without one has D-Bus autolaunch a bus, and where dbus-x11 is
# installed that bus's dbus-launch connects to the display it was started on,
# the traced one, and stays until that display ends. xtrace would wait for it for
# ever, and it for xtrace.
set -euo pipefail
n=100
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
# xtrace leaves its socket behind, and the next trace would look further on.
trap 'rm -f "/tmp/.X11-unix/X$n"' EXIT
xtrace -n -m 100000 -D ":$n" -o "$VPQ_TRACE_OUT" -- dbus-run-session -- "$VPQ_TRACED" "$@" &
tracer=$!
trap 'kill -TERM "$tracer" 2>/dev/null || true' TERM INT
status=0
wait "$tracer" || status=$?
# A TERM ran the trap and cut the wait short: xtrace ends now.
if kill -0 "$tracer" 2>/dev/null; then
    status=0
    wait "$tracer" || status=$?
fi
exit "$status"
