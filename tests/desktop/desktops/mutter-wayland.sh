# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# GNOME's headless Wayland session: mutter as the Wayland compositor on a
# virtual 1280 x 800 monitor, and its XWayland, on which the game runs. There
# is no screen to read the root's pixels from, and no panel.
desktop_summary="mutter --wayland --headless on a virtual 1280x800 monitor, XWayland, no panel"
desktop_start() {
    start_session_bus
    export LIBGL_ALWAYS_SOFTWARE=1
    desktop_require mutter Xwayland
    desktop_spawn mutter mutter --wayland --headless --virtual-monitor 1280x800
    use_xwayland mutter
    VPQ_DESKTOP_SCREENSHOTS=0
}
