# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# GNOME's headless Wayland session: mutter as the Wayland compositor on a
# virtual 1280 x 800 monitor, and its XWayland, on which the game runs. There
# is no screen to read the root's pixels from, and no panel.
desktop_summary="mutter --wayland --headless on a virtual 1280x800 monitor, XWayland, no panel"
desktop_start() {
    start_session_bus
    export LIBGL_ALWAYS_SOFTWARE=1
    desktop_require mutter Xwayland
    desktop_spawn mutter mutter --wayland --headless --virtual-monitor 1280x800
    local log=$desktop_scratch/mutter.log
    xwayland_named() { grep -q 'Using public X11 display :[0-9]' "$log"; }
    wait_until "mutter's XWayland display" xwayland_named || { desktop_log mutter; exit 1; }
    DISPLAY=$(grep -o 'Using public X11 display :[0-9]*' "$log" | head -n1 | grep -o ':[0-9]*')
    WAYLAND_DISPLAY=$(grep -o "Using Wayland display name '[^']*'" "$log" | head -n1 | cut -d"'" -f2)
    export DISPLAY WAYLAND_DISPLAY
    # XWayland admits the clients that hold the cookie mutter wrote for it.
    auth_written() { compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null; }
    wait_until "XWayland's cookie" auth_written || { desktop_log mutter; exit 1; }
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n1)
    export XAUTHORITY
    wait_until "mutter on XWayland" desktop_wm_running || { desktop_log mutter; exit 1; }
    VPQ_DESKTOP_SCREENSHOTS=0
}
