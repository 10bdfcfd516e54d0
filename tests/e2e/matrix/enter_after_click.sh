# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# A left click on a zombie takes nothing from the answer box: Enter still
# destroys the speaker, whose burst covers the stage down to the taskbar and
# starts at the speaker, the figures staying on the screen meanwhile.
burst_checked=
e2e_check "Enter after a left click on a zombie destroys the speaker" answered_turn click_zombie 1
if e2e_passed && check_burst; then
    burst_checked=1
fi
