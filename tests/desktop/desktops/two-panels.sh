# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# openbox with a tint2 taskbar at the top and another at the bottom: the work
# area starts below the top one.
desktop_summary="1280x800 at 96 dpi, openbox, tint2 panels at the top and at the bottom"
desktop_start() {
    start_xvfb 1280 800 96
    start_openbox
    start_tint2 tint2-top top 30
    start_tint2 tint2-bottom bottom 30
    wait_workarea 0 30 1280 740 || { desktop_log tint2-top; desktop_log tint2-bottom; exit 1; }
}
