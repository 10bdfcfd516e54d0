# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# A GNOME session on Wayland as a player's login starts it: gnome-shell as the
# Wayland compositor on a virtual 1280 x 800 monitor, with a session bus and a
# system bus, gsd-xsettings, and its XWayland, on which the game runs; the
# overview that the shell opens at its start left for the desktop. The root's
# pixels are not the screen: pictures come from the shell.
desktop_summary="gnome-shell --wayland --headless on a virtual 1280x800 monitor, XWayland, its top bar"
desktop_start() {
    start_gnome_session wayland --headless --virtual-monitor 1280x800
    use_xwayland gnome-shell
    finish_gnome_session
    VPQ_DESKTOP_SCREENSHOTS=0
}
