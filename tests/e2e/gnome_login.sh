#!/usr/bin/env bash
# The GNOME test sessions start their shell as a systemd login does, so that the
# shell leaves IBus to the user manager and never forks a child of its own to
# start ibus-daemon (a fork that now and then deadlocks in the child): the
# shell runs in a user unit by libsystemd's own reading of its cgroup, asks the
# manager's stand-in for IBus's unit, is answered, and launches no daemon; on
# Wayland the X11 services' target it starts at XWayland's start is reported
# done. The stand-in answers other names as systemd does, and the cgroups made
# for the desktop are gone once it has ended.
#
#   gnome_login.sh DESKTOP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [[ ${1:-} != --inside ]]; then
    record=$(mktemp)
    trap 'rm -f "$record"' EXIT
    "$here/../desktop/run-desktop.sh" --desktop "$1" bash "$0" --inside "$record"
    cgroup=$(cat "$record")
    [[ -z $cgroup || ! -e $cgroup ]] || fail "the desktop left its cgroup $cgroup behind"
    echo "ok: the desktop's cgroups are gone"
    exit 0
fi
record=$2

# The desktop's shell: the gnome-shell on this desktop's session bus.
shell=
for pid in $(pgrep -x gnome-shell); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"; then
        shell=$pid
    fi
done
[[ -n $shell ]] || fail "no gnome-shell on this desktop's session bus"

unit=$(/usr/bin/python3 -c '
import ctypes, sys
unit = ctypes.c_char_p()
status = ctypes.CDLL("libsystemd.so.0").sd_pid_get_user_unit(int(sys.argv[1]), ctypes.byref(unit))
print(unit.value.decode() if status >= 0 else f"error {-status}")' "$shell")
path=$(sed -n 's/^0:://p' "/proc/$shell/cgroup")
[[ $unit == *.service || $unit == *.scope ]] || fail "the shell runs in no user unit ($unit; cgroup $path)"
echo "ok: the shell runs in the user unit $unit"
if [[ $path == */vpq-*.slice/* ]]; then
    echo "$(awk '$3 == "cgroup2" { print $2; exit }' /proc/self/mounts)${path%%/user@*}" >"$record"
fi

manager_log=$VPQ_DESKTOP_LOGS/systemd-user-manager.log shell_log=$VPQ_DESKTOP_LOGS/gnome-shell.log
grep -qF "GetUnit('org.freedesktop.IBus.session.GNOME.service',)" "$manager_log" ||
    fail "the shell never asked for IBus's unit; the stand-in's log: $(cat "$manager_log")"
! grep -F ibus-daemon "$shell_log" || fail "the shell launched ibus-daemon"
echo "ok: the shell asked for IBus's unit and launched no ibus-daemon"
if [[ $VPQ_DESKTOP == *wayland* ]]; then
    grep -qF "StartUnit('gnome-session-x11-services-ready.target', 'fail')" "$manager_log" ||
        fail "the shell started no X11 services' target; the stand-in's log: $(cat "$manager_log")"
    ! grep -F 'Error starting X11 services' "$shell_log" || fail "the X11 services' target failed"
    echo "ok: the X11 services' target was started and done"
fi

# answer METHOD ARGS... : the stand-in's answer, or its error's name.
answer() {
    gdbus call --session --dest org.freedesktop.systemd1 --object-path /org/freedesktop/systemd1 \
        --method "org.freedesktop.systemd1.Manager.$1" "${@:2}" 2>&1 |
        grep -o -e "objectpath '[^']*'" -e 'org\.freedesktop\.[A-Za-z0-9.]*Error[A-Za-z0-9.]*' \
            -e 'org\.freedesktop\.systemd1\.NoSuchUnit' | head -n1 || true
}
failures=0
while IFS='|' read -r what expected call; do
    read -r -a args <<<"$call"
    got=$(answer "${args[@]}")
    if [[ $got == "$expected" ]]; then
        echo "ok: $what"
    else
        echo "FAIL: $what: got \"$got\", not \"$expected\"" >&2
        failures=$((failures + 1))
    fi
done <<'EOF'
a loaded unit's path, escaped|objectpath '/org/freedesktop/systemd1/unit/org_2efreedesktop_2eIBus_2esession_2eGNOME_2eservice'|GetUnit org.freedesktop.IBus.session.GNOME.service
a unit that is not loaded|org.freedesktop.systemd1.NoSuchUnit|GetUnit ibus.service
starting a unit that does not exist|org.freedesktop.systemd1.NoSuchUnit|StartUnit nothing.target replace
a job mode systemd does not know|org.freedesktop.DBus.Error.InvalidArgs|StartUnit gnome-session-x11-services.target sometime
a method the shell never calls|org.freedesktop.DBus.Error.UnknownMethod|ListUnits
EOF
((failures == 0))
