# fluxbox, its own toolbar hidden, with the tint2 taskbar at the bottom.
desktop_summary="1280x800 at 96 dpi, fluxbox, tint2 panel at the bottom"
desktop_start() {
    start_xvfb 1280 800 96
    mkdir -p "$desktop_home/.fluxbox"
    printf '%s\n' 'session.screen0.toolbar.visible: false' 'session.screen0.slit.autoHide: true' \
        >"$desktop_home/.fluxbox/init"
    start_wm fluxbox fluxbox -rc "$desktop_home/.fluxbox/init"
    start_taskbar 1280 800 30
}
