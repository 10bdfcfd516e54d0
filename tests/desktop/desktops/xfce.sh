# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# Xfce: xfwm4 and xfce4-panel with the panel's own default layout, a panel along
# the top and a dock panel at the bottom (the bottom one does not reserve its
# strip). xfwm4 runs its own compositor, as it does by default.
desktop_summary="1280x800 at 96 dpi, xfwm4 (compositing), xfce4-panel's default top and bottom panels"
desktop_start() {
    start_xvfb 1280 800 96
    start_session_bus
    # The default layout, taken as the panel's settings, so that it starts
    # without asking which layout to use.
    local channels=$desktop_home/.config/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$channels"
    [[ -f /etc/xdg/xfce4/panel/default.xml ]] || desktop_fail "xfce4-panel's default layout is missing"
    cp /etc/xdg/xfce4/panel/default.xml "$channels/xfce4-panel.xml"
    start_wm xfwm4 xfwm4 --compositor=on --sm-client-disable
    desktop_require xfce4-panel
    desktop_spawn xfce4-panel xfce4-panel --disable-wm-check
    top_panel_reserved() { local x y w h; read -r x y w h < <(desktop_workarea) && ((y > 0)); }
    wait_until "xfce4-panel's strut" top_panel_reserved || { desktop_log xfce4-panel; exit 1; }
}
