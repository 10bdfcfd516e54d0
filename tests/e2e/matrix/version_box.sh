# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# The version box, from the menu of a zombie: the player's click on its entry
# opens it, it takes the keyboard focus, and Return closes it.
# The version entry lies in the middle of the menu (an entry and a separator
# above it and below it), whatever the font.
click_version_entry() {
    local x=$((WIN_X[$menu] + WIN_W[$menu] / 2)) y=$((WIN_Y[$menu] + WIN_H[$menu] / 2))
    xdo mousemove "$x" "$y"
    xdo click 1
    e2e_until 3 e2e_role_shown version ||
        { echo "no version box within 3 s of a click at $x,$y on the menu ${WIN_W[$menu]}x${WIN_H[$menu]}+${WIN_X[$menu]}+${WIN_Y[$menu]}"; return 1; }
}
version_gone() { ! e2e_role_shown version; }

e2e_check "a right click on a zombie opens the menu" open_menu
e2e_passed || e2e_fail "no menu to choose from"
shot menu
e2e_check "the menu's version entry opens the version box" click_version_entry
if e2e_passed; then
    e2e_check --within 3 "the version box opens with the keyboard focus" focus_in "$version"
    shot version-box
    e2e_check "the version box names no hidden window as its owner" transient_sound "$version"
    xdo key Return
    e2e_check --within 3 "Return closes the version box" version_gone
fi
