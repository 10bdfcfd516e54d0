# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# openbox with a 30-pixel tint2 taskbar at the bottom of a 1280 x 800 screen at
# 96 dpi: the desktop every other one is compared with.
desktop_summary="1280x800 at 96 dpi, openbox, tint2 panel at the bottom"
desktop_start() { start_openbox_desktop 1280 800 96 30; }
