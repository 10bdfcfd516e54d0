# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# The player's own window: an xterm, maximized and activated by the player,
# keeps the keyboard focus when the next balloon shows; the game's windows stay
# above it, showing their pictures on the screen, without a shadow band on it.
xterm_managed() { wmctrl -l | grep -q "^$(printf '0x%08x' "$xterm_win") "; }
xterm_maximized() { dump "$xterm_win" | grep -q '^state.*_NET_WM_STATE_MAXIMIZED_HORZ'; }
balloon_after_xterm() { ((E2E_BALLOONS > balloons_before)) && balloon_whole; }
# Another program's pop-up (a panel's tooltip) over the box hides its picture:
# it must be gone before the screen is looked at.
box_uncovered() {
    local over
    over=$(e2e_ask covered "$box")
    [[ -z $over ]] || { echo "covered by $over"; return 1; }
}
# Most of the figures, not all: a panel that reserves no room (xfce's dock) may
# lie over a figure that walks beneath it.
onscreen_share() {
    local shown total
    read -r shown total < <(look onscreen "$strip" "${STRIP_COLOUR[@]}") || return 1
    ((total > 0 && shown * 100 >= total * 60)) || { echo "$shown of $total pixels show"; return 1; }
}

xterm -T vpq-player -bg white -fg white -geometry 60x10+200+200 -e sleep 600 &
xterm_pid=$!
xterm_win=$(timeout 10 xdotool search --sync --name '^vpq-player$' | head -n1) || e2e_fail "no xterm window"
# Maximized once the window manager manages it (it lists it among its clients).
e2e_wait 5 "the window manager does not manage the xterm" xterm_managed
wmctrl -i -r "$xterm_win" -b add,maximized_vert,maximized_horz
e2e_wait 5 "the window manager does not maximize the xterm" xterm_maximized
# The pointer leaves the zombie it last clicked for the xterm's middle: over a
# panel (xfce's dock lies under the strip) it would open tooltips that cover the
# answer box, and near the top it may rest on a notification, which GNOME Shell
# opens under the pointer and gives the keyboard focus.
xdo mousemove $((E2E_STAGE_X + STRIP_W / 2)) $((E2E_STAGE_Y + E2E_STAGE_H / 2))
xdo windowactivate "$xterm_win" 2>/dev/null || wmctrl -i -a "$xterm_win"
e2e_wait 5 "no keyboard focus in the activated xterm" focus_on "$xterm_win"
balloons_before=$E2E_BALLOONS
e2e_wait 20 "no balloon while the xterm is active" balloon_after_xterm
e2e_check "the activated xterm keeps the keyboard focus while the new balloon shows" keeps_focus 1.5 "$xterm_win"

# What the screen shows over the xterm is looked at with the game held still: on
# a loaded machine the looks take long, and the balloons that would time out
# meanwhile, one after another, would lose the game before the last of them. A
# game held still shows the same windows; its balloon times out once at most.
kill -STOP "$GAME_PID"
shot xterm
for win in "$strip" "$box" "$center" "$left" "$right"; do
    e2e_check "the $(label "$win") lies above the maximized xterm" look above "$win" "$xterm_win"
done
if ((SCREENSHOTS)); then
    e2e_check --within 3 "no other program's pop-up covers the answer box" box_uncovered
    e2e_check --within 1 "the figures show over the maximized xterm" onscreen_share
    for piece in strip box left right; do
        e2e_check --within 1 "no shadow band of the $(label "${!piece}") on the xterm" \
            look shadow "${!piece}" "$xterm_win" 255 255 255
    done
    e2e_check --within 1 "the balloon's left piece shows its picture on the screen" piece_looks picture left --screen
    e2e_check --within 1 "the answer box shows its picture on the screen" look picture --screen \
        "$box" box "$S" "${AROUND_FIELD[@]}"
fi
kill -CONT "$GAME_PID"
