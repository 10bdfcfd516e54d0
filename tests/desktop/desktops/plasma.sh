# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# A full Plasma session on X11: kwin_x11 and plasmashell with its default
# panel along the bottom, which reserves its strip (session.sh tells how it
# starts).
desktop_summary="1280x800 at 96 dpi, kwin_x11 (compositing on llvmpipe) and plasmashell's default 44-pixel panel"
desktop_start() {
    start_xvfb 1280 800 96
    start_plasma_session 1280 800 1
}
