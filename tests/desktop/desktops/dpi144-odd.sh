# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# A 150 % screen whose work area ends between two of the game's pixels: 1920 x
# 1200 at 144 dpi (Xft.dpi in the resource database), which the game shows at
# twice its size, with openbox and a 45-pixel taskbar, so the work area's bottom
# is row 1155, an odd one. The strip still stands on it.
desktop_summary="1920x1200, Xft.dpi 144, openbox, 45-pixel tint2 panel at the bottom (work area to 1155)"
desktop_start() {
    start_xvfb 1920 1200 144
    desktop_require xrdb
    echo 'Xft.dpi: 144' | xrdb -merge
    start_openbox
    start_taskbar 1920 1200 45
    VPQ_DESKTOP_SCALE=2
}
