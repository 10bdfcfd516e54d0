# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# fluxbox, its own toolbar hidden, with the tint2 taskbar at the bottom.
desktop_summary="1280x800 at 96 dpi, fluxbox, tint2 panel at the bottom"
desktop_start() {
    start_xvfb 1280 800 96
    mkdir -p "$desktop_home/.fluxbox"
    # The style's wallpaper is left alone: fbsetbg finds no program to set it with
    # here and says so in a window of its own, a foreign window in the middle of
    # the screen and in the taskbar.
    printf '%s\n' 'background: none' >"$desktop_home/.fluxbox/overlay"
    printf '%s\n' 'session.screen0.toolbar.visible: false' 'session.screen0.slit.autoHide: true' \
        "session.styleOverlay: $desktop_home/.fluxbox/overlay" >"$desktop_home/.fluxbox/init"
    start_wm fluxbox fluxbox -rc "$desktop_home/.fluxbox/init"
    start_taskbar 1280 800 30
}
