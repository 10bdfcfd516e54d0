# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# A GNOME session on X11 as a player's login starts it: gnome-shell --x11 with
# a session bus and a system bus, gsd-xsettings for the toolkits' settings, and
# the overview that the shell opens at its start left for the desktop. The top
# bar takes the screen's top; there is no taskbar, so the work area ends at the
# screen's bottom. The shell composites, and the screen is read from it.
desktop_summary="1280x800 at 96 dpi, gnome-shell --x11 with gsd-xsettings, its top bar, no taskbar"
desktop_start() {
    start_xvfb 1280 800 96
    start_gnome_session x11
    finish_gnome_session
}
