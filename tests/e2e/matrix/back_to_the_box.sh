# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# The player clicks from the xterm into the answer box: the box takes the
# keyboard focus, Enter destroys the speaker, and the burst window lies above
# the maximized xterm.
burst_above_xterm() { look above "${BURST_LINE%% *}" "$xterm_win"; }

xdo mousemove $((WIN_X[$box] + (field_x + field_w / 2) * S)) $((WIN_Y[$box] + (field_y + field_h / 2) * S)) click 1
e2e_check --within 3 "a click into the answer box gives it the keyboard focus" focus_in "$box"
e2e_check "Enter after the click into the answer box destroys the speaker" answered_turn
if e2e_passed && burst_owed; then
    e2e_wait 3 "no burst window over the xterm" burst_outlined
    e2e_check "the burst window lies above the maximized xterm" burst_above_xterm
fi
kill "$xterm_pid" 2>/dev/null || true
