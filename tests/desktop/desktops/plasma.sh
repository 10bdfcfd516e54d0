# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# A Plasma session on X11 as a player's login starts it: kwin_x11, compositing
# on software OpenGL, and plasmashell with the desktop's default layout (from
# plasma-desktop), a session bus and a system bus. Its panel, 44 pixels high,
# lies along the bottom and reserves its strip.
desktop_summary="1280x800 at 96 dpi, kwin_x11 (compositing on llvmpipe) and plasmashell's default panel"
desktop_start() {
    start_xvfb 1280 800 96
    start_session_bus
    start_system_bus
    export LIBGL_ALWAYS_SOFTWARE=1 XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=KDE \
        KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    # The tests read the screen through kwin's screenshot interface, which
    # otherwise answers only installed programs that declare they use it.
    start_wm kwin_x11 env KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 kwin_x11 --replace
    desktop_require plasmashell
    [[ -d /usr/share/plasma/shells/org.kde.plasma.desktop ]] ||
        desktop_fail "plasmashell's desktop layout is missing (plasma-desktop)"
    desktop_spawn plasmashell plasmashell --no-respawn
    wait_workarea 0 0 1280 756 || { desktop_log plasmashell; exit 1; }
    VPQ_DESKTOP_SHOTS=kwin
}
