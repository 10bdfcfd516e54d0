# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# The Plasma session of a high-DPI screen: 2560 x 1600 with Plasma's scale of
# 200 %: QT_SCREEN_SCALE_FACTORS=2 and Xft.dpi 192. The panel is twice as
# tall; the game shows twice as big.
desktop_summary="2560x1600, kwin_x11 and plasmashell at a 200 % scale, its panel"
desktop_start() {
    start_xvfb 2560 1600 96
    start_plasma_session 2560 1600 2
}
