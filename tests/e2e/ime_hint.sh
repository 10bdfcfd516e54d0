#!/usr/bin/env bash
# run.sh's input-method advice: silent when QT_IM_MODULE names a module; one line
# naming the module to set when an input method runs without it; one line saying
# how to start one when none runs. Run inside a session bus of its own
# (dbus-run-session); fcitx5 runs with a home of its own.
set -euo pipefail
source "$(dirname "$0")/../../scripts/input_method_hint.sh"

failures=0
hint=$(dirname "$0")/../../scripts/input_method_hint.sh
readonly hint
# expect WHAT PATTERN [ENV...]: the advice, given ENV, is PATTERN (empty: no output).
expect() {
    local what=$1 pattern=$2 out
    shift 2
    out=$(env "$@" bash -c "source '$hint'; vpq_input_method_hint")
    if [[ -z $pattern && -n $out ]] || [[ -n $pattern && ($(wc -l <<<"$out") -ne 1 || $out != *$pattern*) ]]; then
        echo "FAIL: $what: got \"$out\"" >&2
        failures=$((failures + 1))
    else
        echo "ok: $what" >&2
    fi
}

expect "QT_IM_MODULE set, nothing running" "" QT_IM_MODULE=fcitx
expect "no session bus" "no input method on the session bus" -u QT_IM_MODULE \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
expect "a session bus without an input method" "no input method" -u QT_IM_MODULE

home=$(mktemp -d)
HOME=$home fcitx5 >"$home/fcitx5.log" 2>&1 &
fcitx=$!
trap 'kill $fcitx 2>/dev/null || true; wait $fcitx 2>/dev/null || true; rm -rf "$home"' EXIT
for ((i = 0; i < 200; i++)); do  # ten seconds
    [[ $(vpq_running_input_method) == fcitx ]] && break
    sleep 0.05
done
expect "fcitx5 runs, QT_IM_MODULE unset" "start VPQ with QT_IM_MODULE=fcitx" -u QT_IM_MODULE
expect "fcitx5 runs, QT_IM_MODULE set" "" QT_IM_MODULE=fcitx
((failures == 0))
