# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# IceWM with its own taskbar along the bottom.
desktop_summary="1280x800 at 96 dpi, icewm and its own taskbar"
desktop_start() {
    start_xvfb 1280 800 96
    mkdir -p "$desktop_home/.icewm"
    start_wm icewm icewm
    taskbar_reserved() { local x y w h; read -r x y w h < <(desktop_workarea) && ((y + h < 800)); }
    wait_until "icewm's taskbar" taskbar_reserved || { desktop_log icewm; exit 1; }
}
