# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# End, the menu's last entry, chosen by the keyboard once the menu holds it,
# ends the game with status 0.
e2e_check "a right click on a zombie opens the menu" open_menu
e2e_passed || e2e_fail "no menu to choose End from"
shot end-menu
xdo key Up Return
e2e_wait 3 "the menu's End ended no game" e2e_ended
((GAME_STATUS == 0)) || e2e_fail "End gave exit status $GAME_STATUS"
