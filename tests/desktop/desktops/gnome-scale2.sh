# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# The GNOME session on X11 of a high-DPI screen: 2560 x 1600 with the
# interface's scaling factor 2, which gsd-xsettings announces to every program
# (Xft.dpi 192). The top bar is twice as tall; the game shows twice as big.
desktop_summary="2560x1600, gnome-shell --x11 with scaling-factor 2 and gsd-xsettings, its top bar, no taskbar"
desktop_start() {
    start_xvfb 2560 1600 96
    desktop_gnome_scale=2
    start_gnome_session x11
    finish_gnome_session
}
