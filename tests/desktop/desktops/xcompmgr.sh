# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# openbox and the tint2 taskbar under xcompmgr with its soft shadows.
desktop_summary="1280x800 at 96 dpi, openbox, tint2 panel, xcompmgr -c"
desktop_start() {
    start_openbox_desktop 1280 800 96 30
    start_compositor xcompmgr xcompmgr -c
}
