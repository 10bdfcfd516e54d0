# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# KDE's window manager, compositing on software OpenGL, with the tint2 taskbar.
desktop_summary="1280x800 at 96 dpi, kwin_x11 (compositing on llvmpipe), tint2 panel at the bottom"
desktop_start() {
    start_xvfb 1280 800 96
    start_session_bus
    export LIBGL_ALWAYS_SOFTWARE=1
    desktop_require dbus-send
    start_wm kwin_x11 kwin_x11 --replace
    # kwin turns compositing on after it manages windows, and tint2 restarts
    # itself when a compositor appears: the taskbar comes once kwin composites,
    # or a game started meanwhile finds no strut.
    kwin_compositing() {
        dbus-send --session --print-reply --dest=org.kde.KWin /Compositor \
            org.freedesktop.DBus.Properties.Get string:org.kde.kwin.Compositing string:active 2>/dev/null |
            grep -q 'boolean true'
    }
    wait_until "kwin's compositing" kwin_compositing || { desktop_log kwin_x11; exit 1; }
    start_taskbar 1280 800 30
}
