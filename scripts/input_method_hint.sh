#!/usr/bin/env bash
# Sourced by run.sh: one line of advice when typed Japanese could not reach the
# game. Qt 6 uses an input method only when QT_IM_MODULE names it, so the advice
# comes whenever that is unset: how to start one when none runs, which value to
# set when one does. It only advises; the game starts all the same.

# The input method that runs in this session (fcitx or ibus), if any.
vpq_running_input_method() {
    if command -v dbus-send >/dev/null 2>&1; then
        local name
        for name in org.fcitx.Fcitx5 org.fcitx.Fcitx; do
            if dbus-send --session --print-reply --reply-timeout=2000 --dest=org.freedesktop.DBus \
                / org.freedesktop.DBus.NameHasOwner "string:$name" 2>/dev/null |
                grep -q 'boolean true'; then
                echo fcitx
                return 0
            fi
        done
    fi
    # ibus-daemon has a bus of its own; ibus finds it for this display.
    if command -v ibus >/dev/null 2>&1 && timeout 2 ibus engine >/dev/null 2>&1; then
        echo ibus
    fi
    return 0
}

vpq_input_method_hint() {
    [[ -n ${QT_IM_MODULE:-} ]] && return 0
    local module
    module=$(vpq_running_input_method)
    if [[ -n $module ]]; then
        echo "run: $module is running but QT_IM_MODULE is not set, so Qt will not use it: start VPQ with QT_IM_MODULE=$module ./run.sh for Japanese input"
    else
        echo "run: no input method on the session bus and QT_IM_MODULE is not set: Japanese typed into the answer box stays romaji (see \"Japanese input\" in the README; ./run.sh x plays without one)"
    fi
}
