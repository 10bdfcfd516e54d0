# shellcheck shell=bash disable=SC2034,SC2154  # shares its variables with run-desktop.sh and the desktop files
# The parts a test desktop is made of, shared by the desktops in desktops/:
# an X server, a session bus, a window manager, panels, and waiting for each
# with a deadline. Sourced by run-desktop.sh; everything started here is
# stopped, last first, when the runner ends.
#
# A desktop's file defines desktop_start, which starts its parts with these
# functions and may set what the test is told about it (exported to the command):
#   VPQ_DESKTOP_SCALE          device pixels to one of the game's pixels (default 1)
#   VPQ_DESKTOP_STAGE          "X Y W H" of the primary monitor (default: the screen)
#   VPQ_DESKTOP_TASKBAR_TOP    the bottom of the primary monitor's work area
#                              (default: the bottom of _NET_WORKAREA)
#   VPQ_DESKTOP_SCREENSHOTS    1 when the root's pixels show the screen (default 1)
#   VPQ_DESKTOP_SHOTS          the compositor that screenshot.sh asks for the
#                              screen's picture: gnome-shell, kwin, or root for
#                              the root's pixels (the default)
# and VPQ_DESKTOP_LOGS names the folder that holds each part's log (NAME.log).
readonly desktop_deadline_seconds=${VPQ_DESKTOP_DEADLINE:-30}

desktop_scratch=$(mktemp -d)
readonly desktop_scratch
desktop_pids=() desktop_names=() desktop_cgroups=()
# desktop_alive PID: the part has not ended (a part that ended and was not yet
# waited for is a zombie, which kill -0 still finds).
desktop_alive() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}
# desktop_stop PID: asks a part to end and waits for it; one that has not ended
# within a few seconds is killed. (fluxbox talks to the X server from its SIGTERM
# handler and deadlocks there when the signal comes during a round trip.)
desktop_stop() {
    local pid=$1 end=$((SECONDS + 5))
    kill "$pid" 2>/dev/null || return 0
    while desktop_alive "$pid" && ((SECONDS < end)); do sleep 0.02; done
    if desktop_alive "$pid"; then
        echo "run-desktop: part $pid did not end when asked; killed" >&2
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}
# desktop_descendants PID...: every process those started, and those started.
desktop_descendants() {
    ps -e -o pid=,ppid= | awk -v roots="$*" '
        BEGIN { n = split(roots, r, " "); for (i = 1; i <= n; i++) mine[r[i]] = 1 }
        { parent[$1] = $2 }
        END {
            do {
                grown = 0
                for (p in parent) if (!(p in mine) && (parent[p] in mine)) { mine[p] = 1; grown = 1 }
            } while (grown)
            for (i = 1; i <= n; i++) delete mine[r[i]]
            for (p in mine) print p
        }'
}
# One part at a time, last first, so that each finds the ones it needs still there.
# What the parts started (the programs a session bus starts on demand, a
# shell's helpers) is noted first, while they are still the parts' children,
# and ended after them: left running, they would write into the scratch
# folder as it is removed, and outlive the desktop.
desktop_cleanup() {
    local i pid helpers=()
    ((${#desktop_pids[@]} == 0)) || mapfile -t helpers < <(desktop_descendants "${desktop_pids[@]}")
    for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
        desktop_stop "${desktop_pids[i]}"
    done
    for pid in "${helpers[@]}"; do
        desktop_alive "$pid" && desktop_stop "$pid"
    done
    for ((i = ${#desktop_cgroups[@]} - 1; i >= 0; i--)); do
        rmdir "${desktop_cgroups[i]}" 2>/dev/null || true
    done
    rm -rf "$desktop_scratch"
}
trap desktop_cleanup EXIT
trap 'exit 130' INT TERM

# The desktop's own programs keep their settings here, not in the user's home
# (the command keeps the user's).
readonly desktop_home=$desktop_scratch/home
desktop_env=(HOME="$desktop_home" XDG_CONFIG_HOME="$desktop_home/.config"
    XDG_CACHE_HOME="$desktop_home/.cache" XDG_DATA_HOME="$desktop_home/.local/share")
mkdir -p "$desktop_home/.config" "$desktop_home/.cache" "$desktop_home/.local/share"
if [[ -z ${XDG_RUNTIME_DIR:-} || ! -w ${XDG_RUNTIME_DIR:-/nonexistent} ]]; then
    export XDG_RUNTIME_DIR=$desktop_scratch/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
# The command keeps what it was given (a session bus, Qt's scale settings); only
# a Wayland display of the caller's would lead it off this desktop.
unset WAYLAND_DISPLAY

desktop_fail() {
    echo "run-desktop: $*" >&2
    exit 1
}

# desktop_require TOOL...: each must be installed.
desktop_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || desktop_fail "$tool is not installed (scripts/setup.sh installs it)"
    done
}

# wait_until DESCRIPTION COMMAND...: polls COMMAND until it succeeds or the
# deadline passes.
wait_until() {
    local what=$1
    shift
    local end=$((SECONDS + desktop_deadline_seconds))
    until "$@"; do
        if ((SECONDS >= end)); then
            echo "run-desktop: gave up waiting for $what after ${desktop_deadline_seconds}s" >&2
            return 1
        fi
        sleep 0.05
    done
}

# desktop_spawn NAME COMMAND...: starts a part in the background, its output in
# the scratch folder's NAME.log.
desktop_spawn() {
    local name=$1
    shift
    env "${desktop_env[@]}" "$@" >"$desktop_scratch/$name.log" 2>&1 &
    desktop_pids+=($!)
    desktop_names+=("$name")
}
# desktop_log NAME: shows a part's log, for a part that did not come up.
desktop_log() { cat "$desktop_scratch/$1.log" >&2 2>/dev/null || true; }

# start_xvfb WIDTH HEIGHT DPI: one screen; Xvfb picks a free display number.
start_xvfb() {
    desktop_require Xvfb
    desktop_spawn xvfb Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -dpi "$3" -nolisten tcp -noreset \
        +extension GLX +extension RANDR 3>"$desktop_scratch/display"
    desktop_use_display xvfb
}

# start_xorg_dummy WIDTH HEIGHT: Xorg on its dummy video driver, whose outputs
# the desktop then lays out with xrandr; a configuration of its own in the
# scratch folder, no input devices.
start_xorg_dummy() {
    desktop_require Xorg xrandr
    [[ -f /usr/lib/xorg/modules/drivers/dummy_drv.so ]] ||
        desktop_fail "Xorg's dummy driver is not installed (xserver-xorg-video-dummy)"
    mkdir -p "$desktop_scratch/xorg.conf.d"
    cat >"$desktop_scratch/xorg.conf" <<EOF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 262144
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $1 $2
    EndSubSection
EndSection
EOF
    desktop_spawn xorg Xorg -noreset -nolisten tcp -config "$desktop_scratch/xorg.conf" \
        -configdir "$desktop_scratch/xorg.conf.d" -logfile "$desktop_scratch/xorg-server.log" \
        -displayfd 3 3>"$desktop_scratch/display"
    desktop_use_display xorg
}

desktop_display_known() { [[ -s $desktop_scratch/display ]] && grep -q '^[0-9]' "$desktop_scratch/display"; }
# desktop_state: how each part that still runs stands (its state and what it
# waits in), for a part that does not come up.
desktop_state() {
    local pid
    for pid in "${desktop_pids[@]}"; do
        desktop_alive "$pid" || continue
        echo "run-desktop: part $pid ($(cat "/proc/$pid/comm" 2>/dev/null)):" \
            "$(grep -h '^State' "/proc/$pid/status" 2>/dev/null), waiting in $(cat "/proc/$pid/wchan" 2>/dev/null)"
    done
}
desktop_use_display() {
    wait_until "the X server" desktop_display_known || { desktop_log "$1"; desktop_state >&2; exit 1; }
    DISPLAY=:$(head -n1 "$desktop_scratch/display")
    export DISPLAY
}

# start_session_bus: a D-Bus session bus of the desktop's own.
start_session_bus() {
    desktop_require dbus-daemon
    desktop_spawn dbus dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$desktop_scratch/bus"
    bus_known() { [[ -s $desktop_scratch/bus ]]; }
    wait_until "the session bus" bus_known || { desktop_log dbus; exit 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$desktop_scratch/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# start_system_bus: a system bus of the desktop's own, as a login has one. A
# full session asks it for logind, accounts and power (GNOME Shell does not
# start without one); with no such services on it, each answer is a quick
# "unknown service", as on a machine without them. The session finds it
# through DBUS_SYSTEM_BUS_ADDRESS, which GLib's and libdbus's clients honour,
# so the machine's /run/dbus is left alone and no mount namespace is needed.
# Its socket lies in the scratch folder, which only the desktop's user
# reaches, so its policy lets every message through (without the eavesdrop
# rules, a call on it waited in vain for its answer).
start_system_bus() {
    desktop_require dbus-daemon
    cat >"$desktop_scratch/system-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$desktop_scratch/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
EOF
    desktop_spawn system-bus dbus-daemon --config-file="$desktop_scratch/system-bus.conf" --nofork \
        --nopidfile --print-address=3 3>"$desktop_scratch/system-bus"
    system_bus_known() { [[ -s $desktop_scratch/system-bus ]]; }
    wait_until "the system bus" system_bus_known || { desktop_log system-bus; exit 1; }
    DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$desktop_scratch/system-bus")
    export DBUS_SYSTEM_BUS_ADDRESS
}

desktop_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# start_wm NAME COMMAND...: a window manager, up once it has its check window.
start_wm() {
    local name=$1
    desktop_require xprop "$2"
    desktop_spawn "$@"
    wait_until "$name" desktop_wm_running || { desktop_log "$name"; exit 1; }
}

# desktop_workarea: "X Y W H" of the first desktop's _NET_WORKAREA.
desktop_workarea() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null) || return 1
    [[ $area =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]] || return 1
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
}
# desktop_struts: what the window manager manages and which of its windows
# reserve room, for a work area that does not come.
desktop_struts() {
    local clients window
    clients=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*') || true
    echo "run-desktop: the window manager manages: ${clients:-nothing}"
    local i
    for i in "${!desktop_pids[@]}"; do
        desktop_alive "${desktop_pids[$i]}" && continue
        echo "run-desktop: ${desktop_names[$i]:-a part} has ended; its log:"
        desktop_log "${desktop_names[$i]:-}" 2>&1 | tail -n 20
    done
    for window in $clients $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ { print $1 }'); do
        xprop -id "$window" _NET_WM_STRUT_PARTIAL 2>/dev/null | grep -q '=' || continue
        echo "run-desktop: $window reserves$(xprop -id "$window" _NET_WM_STRUT_PARTIAL | cut -d= -f2)," \
            "$(xwininfo -id "$window" | awk -F': *' '/Map State/ { print $2 }')"
    done
}
# wait_workarea X Y W H: until the window manager reports this work area.
wait_workarea() {
    workarea_is() { [[ $(desktop_workarea) == "$*" ]]; }
    wait_until "the work area $*" workarea_is "$@" || {
        echo "run-desktop: the work area is $(desktop_workarea)" >&2
        desktop_struts >&2
        return 1
    }
}

# start_tint2 NAME POSITION SIZE: a tint2 taskbar on every monitor, POSITION
# top or bottom, SIZE pixels high, reserving its strip of the screen.
start_tint2() {
    desktop_require tint2
    sed -e "s/^panel_position = .*/panel_position = $2 center horizontal/" \
        -e "s/^panel_size = .*/panel_size = 100% $3/" \
        "$desktop_here/tint2rc" >"$desktop_scratch/$1.tint2rc"
    desktop_spawn "$1" tint2 -c "$desktop_scratch/$1.tint2rc"
}

# desktop_facts: fills in what the desktop file left to the defaults.
desktop_facts() {
    local x y w h
    read -r x y w h < <(desktop_workarea) || desktop_fail "no work area"
    if [[ -z ${VPQ_DESKTOP_STAGE:-} ]]; then
        local screen
        screen=$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
        VPQ_DESKTOP_STAGE="0 0 $screen"
    fi
    : "${VPQ_DESKTOP_TASKBAR_TOP:=$((y + h))}" "${VPQ_DESKTOP_SCALE:=1}" "${VPQ_DESKTOP_SCREENSHOTS:=1}"
    : "${VPQ_DESKTOP_SHOTS:=root}"
    export VPQ_DESKTOP_STAGE VPQ_DESKTOP_TASKBAR_TOP VPQ_DESKTOP_SCALE VPQ_DESKTOP_SCREENSHOTS VPQ_DESKTOP_SHOTS
}

# start_compositor NAME COMMAND...: a compositing manager, up once a window of
# its own (the one that holds the compositing selection) exists.
start_compositor() {
    local name=$1
    desktop_require "$2"
    desktop_spawn "$@"
    compositor_window() { xwininfo -root -children 2>/dev/null | grep -q "\"$name\""; }
    wait_until "$name" compositor_window || { desktop_log "$name"; exit 1; }
}

# start_taskbar WIDTH HEIGHT PANEL: the tint2 taskbar, PANEL pixels high along
# the bottom of a WIDTH x HEIGHT screen, up once its strut shows in the work area.
start_taskbar() {
    start_tint2 tint2 bottom "$3"
    wait_workarea 0 0 "$1" $(($2 - $3)) || { desktop_log tint2; exit 1; }
}
# start_openbox: openbox, up once it has finished starting. openbox names its
# check window early in its start, and a panel that maps its window before the
# start is over was, about once in a hundred starts on a loaded machine, never
# managed: its window stayed unmapped, so its strut never reached the work
# area. openbox runs its --startup command once it is ready for clients.
start_openbox() {
    local ready=$desktop_scratch/openbox.ready
    start_wm openbox openbox --sm-disable --startup "touch $ready"
    openbox_ready() { [[ -e $ready ]]; }
    wait_until "openbox's start" openbox_ready || { desktop_log openbox; exit 1; }
}
# start_openbox_desktop WIDTH HEIGHT DPI PANEL: Xvfb, openbox and the taskbar.
start_openbox_desktop() {
    start_xvfb "$1" "$2" "$3"
    start_openbox
    start_taskbar "$1" "$2" "$4"
}

# bus_has NAME: a program holds NAME on the session bus.
bus_has() {
    [[ $(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null) == "(true,)" ]]
}
# use_xwayland NAME: the X display of the XWayland that the part NAME (mutter
# or gnome-shell as a Wayland compositor) started, with the cookie it admits,
# and its Wayland display.
use_xwayland() {
    local log=$desktop_scratch/$1.log
    xwayland_named() { grep -qs 'Using public X11 display :[0-9]' "$log"; }
    wait_until "$1's XWayland display" xwayland_named || { desktop_log "$1"; exit 1; }
    DISPLAY=$(grep -o 'Using public X11 display :[0-9]*' "$log" | head -n1 | grep -o ':[0-9]*')
    WAYLAND_DISPLAY=$(grep -o "Using Wayland display name '[^']*'" "$log" | head -n1 | cut -d"'" -f2)
    export DISPLAY WAYLAND_DISPLAY
    # XWayland admits the clients that hold the cookie the compositor wrote for it.
    auth_written() { compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null; }
    wait_until "XWayland's cookie" auth_written || { desktop_log "$1"; exit 1; }
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n1)
    export XAUTHORITY
    wait_until "$1 on XWayland" desktop_wm_running || { desktop_log "$1"; exit 1; }
}
# GNOME Shell starts ibus-daemon itself unless it runs in a unit of systemd's
# user manager and that manager reports IBus's unit. That start forks the
# multi-threaded shell and runs script in the child before the daemon's exec; a
# lock another thread held at the fork is never released there, and now and
# then the child, and with it the shell's start, waits forever. A login under
# systemd has both, and so has the desktop: the shell runs in a cgroup that
# reads as a unit of a user manager's, and a stand-in for that manager answers
# the shell on the session bus. (The sessions' input method is fcitx5's.)
readonly desktop_user_units=(org.freedesktop.IBus.session.GNOME.service
    gnome-session-x11-services-ready.target gnome-session-x11-services.target)
# start_user_manager: the stand-in for systemd's user manager, up once it holds
# its name on the session bus.
start_user_manager() {
    desktop_require /usr/bin/python3
    desktop_spawn systemd-user-manager "$desktop_here/systemd-user-manager.py" "${desktop_user_units[@]}"
    manager_answers() { bus_has org.freedesktop.systemd1; }
    wait_until "the user manager's stand-in" manager_answers || { desktop_log systemd-user-manager; exit 1; }
}
# desktop_user_unit_procs UNIT: sets desktop_unit_procs to the cgroup.procs of a
# cgroup of the desktop's own, on the cgroup2 hierarchy, whose path reads as
# UNIT of a user manager's, as systemd lays out a login's cgroups. It is left
# empty when the caller already runs in a user manager's unit (a login under
# systemd), which the shell then shares, and when no cgroup can be made here:
# then the shell forks as before, which this says.
desktop_user_unit_procs() {
    desktop_unit_procs=
    grep -qs '^0::.*/user@[0-9]*\.service/' /proc/self/cgroup && return 0
    local root id dir part
    root=$(awk '$3 == "cgroup2" { print $2; exit }' /proc/self/mounts)
    id=${desktop_scratch##*/}
    dir=$root
    for part in "vpq-${id//[^A-Za-z0-9]/_}.slice" "user@$(id -u).service" session.slice "$1"; do
        dir=$dir/$part
        if [[ -z $root ]] || ! mkdir "$dir" 2>/dev/null; then
            echo "run-desktop: no cgroup for $1 (cgroup2 ${root:-not mounted}): the shell starts" \
                "ibus-daemon itself, which now and then hangs its start" >&2
            return 0
        fi
        desktop_cgroups+=("$dir")
    done
    desktop_unit_procs=$dir/cgroup.procs
}
# start_gnome_session x11|wayland [SHELL ARGS...]: GNOME Shell with a session bus
# and a system bus, up once it has finished starting. With desktop_gnome_scale
# set (2), the interface's scaling factor is set first, as GNOME's display
# settings leave it for the next login. On X11 the shell runs on the display
# the desktop started; on Wayland the caller finds its XWayland next.
start_gnome_session() {
    local backend=$1
    shift
    start_session_bus
    start_system_bus
    export LIBGL_ALWAYS_SOFTWARE=1 XDG_SESSION_TYPE=$backend XDG_CURRENT_DESKTOP=GNOME
    desktop_require gnome-shell gdbus gsettings /usr/libexec/gsd-xsettings
    if [[ -n ${desktop_gnome_scale:-} ]]; then
        env "${desktop_env[@]}" gsettings set org.gnome.desktop.interface scaling-factor "$desktop_gnome_scale" ||
            desktop_fail "gsettings could not set the scaling factor"
    fi
    start_user_manager
    desktop_user_unit_procs "org.gnome.Shell@$backend.service"
    # shellcheck disable=SC2016  # the inner shell expands them
    desktop_spawn gnome-shell sh -c '[ -z "$1" ] || echo $$ >"$1" || exit 1; shift; exec "$@"' sh \
        "$desktop_unit_procs" gnome-shell "--$backend" --replace --sm-disable "$@"
    local log=$desktop_scratch/gnome-shell.log
    shell_started() { grep -qs 'GNOME Shell started' "$log"; }
    wait_until "gnome-shell's start" shell_started || { desktop_log gnome-shell; exit 1; }
}
# leave_overview: the shell's overview closed, as the player's first click
# would close it.
leave_overview() {
    shell_property() {
        gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method "org.freedesktop.DBus.Properties.$1" org.gnome.Shell OverviewActive "${@:2}" 2>/dev/null
    }
    overview_left() { shell_property Set '<false>' >/dev/null && [[ $(shell_property Get) == "(<false>,)" ]]; }
    wait_until "the overview to close" overview_left || { desktop_log gnome-shell; exit 1; }
}
# finish_gnome_session: once the shell's X display is known: its overview left
# (the shell opens it at its start, for a login without windows), its top bar
# in the work area (which reaches the screen's bottom: there is no taskbar),
# and gsd-xsettings serving the settings, with the scaled resolution in the
# resource database (Xft.dpi, where Qt learns the scale) when scaled.
finish_gnome_session() {
    wait_until "gnome-shell on X" desktop_wm_running || { desktop_log gnome-shell; exit 1; }
    leave_overview
    top_bar_reserved() {
        local x y w h screen
        read -r x y w h < <(desktop_workarea) || return 1
        screen=$(xwininfo -root | awk '/Height:/ { print $2 }')
        ((y > 0 && y + h == screen))
    }
    wait_until "the top bar in the work area" top_bar_reserved || { desktop_struts >&2; exit 1; }
    desktop_spawn gsd-xsettings /usr/libexec/gsd-xsettings
    xsettings_served() { bus_has org.gnome.SettingsDaemon.XSettings; }
    wait_until "gsd-xsettings" xsettings_served || { desktop_log gsd-xsettings; exit 1; }
    if [[ -n ${desktop_gnome_scale:-} ]]; then
        desktop_require xrdb
        resolution_scaled() { xrdb -query | grep -qx "Xft.dpi:[[:space:]]*$((96 * desktop_gnome_scale))"; }
        wait_until "gsd-xsettings' scaled Xft.dpi" resolution_scaled || { xrdb -query >&2; exit 1; }
        VPQ_DESKTOP_SCALE=$desktop_gnome_scale
    fi
    VPQ_DESKTOP_SHOTS=gnome-shell
}

# start_plasma_session WIDTH HEIGHT SCALE: a Plasma session on X11 as a login
# starts it, on the screen the desktop started: kwin_x11, compositing on
# software OpenGL, and plasmashell with the desktop's default layout (from
# plasma-desktop), a session bus and a system bus; up once the panel's strip
# along the bottom is reserved (44 pixels high at 1x; plasmashell rounds its
# height to its own units when scaled). At SCALE 2, as Plasma's
# display settings leave a 200 % scale for the next login, every program is
# told QT_SCREEN_SCALE_FACTORS=2 and the resource database Xft.dpi 192 (from
# which plasmashell, on X11, scales its panel).
start_plasma_session() {
    start_session_bus
    start_system_bus
    export LIBGL_ALWAYS_SOFTWARE=1 XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=KDE \
        KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    if (($3 != 1)); then
        desktop_require xrdb
        echo "Xft.dpi: $((96 * $3))" | xrdb -merge
        export QT_SCREEN_SCALE_FACTORS=$3
    fi
    # The tests read the screen through kwin's screenshot interface, which
    # otherwise answers only installed programs that declare they use it.
    start_wm kwin_x11 env KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 kwin_x11 --replace
    desktop_require plasmashell
    [[ -d /usr/share/plasma/shells/org.kde.plasma.desktop ]] ||
        desktop_fail "plasmashell's desktop layout is missing (plasma-desktop)"
    desktop_spawn plasmashell plasmashell --no-respawn
    panel_reserved() {
        local x y w h
        read -r x y w h < <(desktop_workarea) || return 1
        ((x == 0 && y == 0 && w == $1 && h < $2 && ($3 != 1 || h == $2 - 44)))
    }
    wait_until "plasmashell's panel in the work area" panel_reserved "$@" || {
        echo "run-desktop: the work area is $(desktop_workarea)" >&2
        desktop_struts >&2
        exit 1
    }
    VPQ_DESKTOP_SCALE=$3 VPQ_DESKTOP_SHOTS=kwin
}
