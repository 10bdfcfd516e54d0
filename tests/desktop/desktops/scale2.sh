# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# A high-DPI screen as KDE on X11 announces it when scaling is on: 2560 x 1600,
# QT_SCREEN_SCALE_FACTORS=2 in every program's environment, with openbox and a
# 60-pixel taskbar. The game shows as one picture twice as big.
desktop_summary="2560x1600, QT_SCREEN_SCALE_FACTORS=2, openbox, 60-pixel tint2 panel at the bottom"
desktop_start() {
    start_openbox_desktop 2560 1600 96 60
    export QT_SCREEN_SCALE_FACTORS=2
    VPQ_DESKTOP_SCALE=2
}
