# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# A high-DPI screen: 2560 x 1600 at 192 dpi, announced to programs the usual
# way (Xft.dpi in the resource database), with openbox and a taskbar as tall
# as it would be there (60 pixels). The game shows as one picture twice as big.
desktop_summary="2560x1600, Xft.dpi 192, openbox, 60-pixel tint2 panel at the bottom"
desktop_start() {
    start_xvfb 2560 1600 192
    desktop_require xrdb
    echo 'Xft.dpi: 192' | xrdb -merge
    start_openbox
    start_taskbar 2560 1600 60
    VPQ_DESKTOP_SCALE=2
}
