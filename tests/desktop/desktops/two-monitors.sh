# shellcheck shell=bash disable=SC2034,SC2154  # sets what session.sh reads, reads what it sets
# Two monitors of different sizes side by side on Xorg's dummy driver: the
# primary 1920 x 1080 on the left, 1280 x 800 on its right, tops aligned, and
# a 30-pixel tint2 taskbar along the bottom of each. The union work area ends
# at the small monitor's taskbar (y 770); the primary's taskbar top is 1050.
desktop_summary="Xorg dummy, primary 1920x1080 beside 1280x800, openbox, a tint2 panel on each"
desktop_start() {
    start_xorg_dummy 3200 1080
    monitor_modes() {
        xrandr --newmode vpq-1920x1080 138.5 1920 1968 2000 2080 1080 1083 1088 1111 &&
            xrandr --newmode vpq-1280x800 71.0 1280 1328 1360 1440 800 803 809 823 &&
            xrandr --addmode DUMMY0 vpq-1920x1080 && xrandr --addmode DUMMY1 vpq-1280x800 &&
            xrandr --output DUMMY0 --mode vpq-1920x1080 --pos 0x0 --primary \
                --output DUMMY1 --mode vpq-1280x800 --pos 1920x0 && xrandr --fb 3200x1080
    } >>"$desktop_scratch/xrandr.log" 2>&1
    monitor_modes || { desktop_log xrandr; desktop_fail "cannot lay out the two monitors"; }
    two_monitors() { xrandr --listmonitors | grep -q '^Monitors: 2'; }
    wait_until "two monitors" two_monitors || { xrandr --listmonitors >&2; exit 1; }
    start_openbox
    start_tint2 tint2 bottom 30
    wait_workarea 0 0 3200 770 || { desktop_log tint2; exit 1; }
    # Both panels: one window at each monitor's bottom.
    both_panels() {
        xwininfo -root -children | grep -q ' 1920x30+0+1050 ' &&
            xwininfo -root -children | grep -q ' 1280x30+1920+770 '
    }
    wait_until "a panel on each monitor" both_panels || { desktop_log tint2; exit 1; }
    VPQ_DESKTOP_STAGE="0 0 1920 1080"
    VPQ_DESKTOP_TASKBAR_TOP=1050
}
