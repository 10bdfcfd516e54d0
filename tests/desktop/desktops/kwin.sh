# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# KDE's window manager, compositing on software OpenGL, with the tint2 taskbar.
desktop_summary="1280x800 at 96 dpi, kwin_x11 (compositing on llvmpipe), tint2 panel at the bottom"
desktop_start() {
    start_xvfb 1280 800 96
    start_session_bus
    export LIBGL_ALWAYS_SOFTWARE=1
    start_wm kwin_x11 kwin_x11 --replace
    start_taskbar 1280 800 30
}
