# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# GNOME's window manager on X11, with the tint2 taskbar.
desktop_summary="1280x800 at 96 dpi, mutter --x11, tint2 panel at the bottom"
desktop_start() {
    start_xvfb 1280 800 96
    start_session_bus
    export LIBGL_ALWAYS_SOFTWARE=1
    start_wm mutter mutter --x11 --replace --sm-disable
    start_taskbar 1280 800 30
}
