# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# openbox and the tint2 taskbar under xcompmgr with its soft shadows.
desktop_summary="1280x800 at 96 dpi, openbox, tint2 panel, xcompmgr -c"
# The compositor comes before the taskbar, as in a login: tint2 restarts itself
# when a compositor appears, and a game started meanwhile finds no strut.
desktop_start() {
    start_xvfb 1280 800 96
    start_openbox
    start_compositor xcompmgr xcompmgr -c
    start_taskbar 1280 800 30
}
