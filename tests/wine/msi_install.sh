#!/usr/bin/env bash
# The Windows installer as a player uses it, under Wine in a fresh prefix of its
# own: an older version installed first; the installer installs quietly over it,
# for the user alone, and leaves one VPQ among the installed apps, at its
# version, with a way to remove it; its Start-menu shortcut points at the
# installed vpq.exe and shows the game's icon; the game started from the
# shortcut's target shows the strip on the taskbar's edge; and the quiet
# uninstall leaves no file and no registry key of it behind.
#
#   msi_install.sh MSI VERSION WIXL WXS FILES SHAPE_WATCH [SCREEN_READ SHAPE_DUMP]
# FILES is a folder with vpq.exe, README.txt and vpq.ico, for the older version;
# WINEPREFIX names the prefix, made anew.
set -euo pipefail
here=$(dirname "$0")
if [[ $# -lt 6 ]]; then
    echo "usage: $0 MSI VERSION WIXL WXS FILES SHAPE_WATCH [SCREEN_READ SHAPE_DUMP]" >&2
    exit 2
fi
msi=$(realpath "$1") version=$2 wixl=$3 wxs=$(realpath "$4") files=$5
shift 5
: "${WINEPREFIX:?WINEPREFIX must name the prefix to make}"
[[ -f $msi ]] || { echo "FAIL: no installer at $msi: run ./package.sh first" >&2; exit 1; }
# Wine's menu builder would copy the Start-menu entry into the desktop's menus,
# outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

scratch=$(mktemp -d)
launcher=$scratch/vpq-from-shortcut
set -- "$launcher" "$@"
# shellcheck source=SCRIPTDIR/../../support/session_lib.sh
source "$here/../../support/session_lib.sh"
trap 'e2e_cleanup; rm -rf "$scratch"' EXIT

rm -rf "$WINEPREFIX"
"$here/prefix.sh" || e2e_fail "no Wine prefix"
msiexec() {
    local status=0
    wine msiexec "$@" >"$scratch/msiexec.log" 2>&1 || status=$?
    if ((status != 0)); then
        cat "$scratch/msiexec.log" >&2
        e2e_fail "msiexec $* ended with status $status"
    fi
    wineserver -w
}
# Every path of the prefix, and its registry (Wine keeps it as text).
prefix_paths() { (cd "$WINEPREFIX" && find . -xdev ! -name '*.reg' | sort); }
registry() { cat "$WINEPREFIX"/*.reg; }
# A GUID as Windows Installer keys it: each part's hex digits reversed, the last
# two parts pair by pair.
packed() {
    local hex=${1//[\{\}-]/} out='' i
    local parts=("${hex:0:8}" "${hex:8:4}" "${hex:12:4}")
    for part in "${parts[@]}"; do
        for ((i = ${#part} - 1; i >= 0; i--)); do out+=${part:i:1}; done
    done
    for ((i = 16; i < 32; i += 2)); do out+=${hex:i+1:1}${hex:i:1}; done
    echo "$out"
}
# The installed apps named VPQ: their product codes, one a line.
installed_apps() {
    registry | awk '/^\[/ { key = $0 } /^"DisplayName"="VPQ"$/ { print key }' |
        grep -o 'Uninstall\\\\{[0-9A-F-]*}' | grep -o '{.*}' || true
}
app_value() { # app_value CODE NAME
    registry | awk -v key="Uninstall\\\\\\\\$1]" -v name="\"$2\"" '
        /^\[/ { inside = index($0, key) > 0 } inside && !found && index($0, name "=") == 1 { print; found = 1 }'
}

wineserver -w
prefix_paths >"$scratch/before"
registry >"$scratch/registry.before"

# An older version, from the same installer source.
(cd "$files" && "$wixl" -a x64 -D Version=0.9.0 -o "$scratch/vpq-0.9.0.msi" "$wxs" 2>"$scratch/wixl.log") || {
    cat "$scratch/wixl.log" >&2
    e2e_fail "wixl cannot build an older installer"
}
msiexec /i "$scratch/vpq-0.9.0.msi" /qn
old=$(installed_apps)
[[ -n $old ]] || e2e_fail "the older installer left VPQ out of the installed apps"

msiexec /i "$msi" /qn
mapfile -t apps < <(installed_apps)
((${#apps[@]} == 1)) || e2e_fail "the installed apps hold ${#apps[@]} VPQs (${apps[*]}), not one"
code=${apps[0]}
[[ $code != "$old" ]] || e2e_fail "the older version is still the one installed"
shown=$(app_value "$code" DisplayVersion)
[[ $shown == "\"DisplayVersion\"=\"$version\"" ]] || e2e_fail "the installed apps show $shown, not $version"
[[ $(app_value "$code" UninstallString) == *"MsiExec.exe /X$code"* ]] ||
    e2e_fail "VPQ among the installed apps has no uninstall command"
e2e_note "installed over 0.9.0: one VPQ $version among the installed apps ($code)"

profile=$(cd "$WINEPREFIX/drive_c/users" && find . -maxdepth 1 -mindepth 1 ! -name Public | head -n 1)
users=$WINEPREFIX/drive_c/users/${profile#./}
game_dir=$users/AppData/Local/Programs/VPQ
installed=$(cd "$game_dir" 2>/dev/null && echo *) || true
[[ $installed == "README.txt vpq.exe" ]] || e2e_fail "the user's programs folder holds: ${installed:-nothing}"
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/VPQ.lnk"
[[ -f $shortcut ]] || e2e_fail "no Start-menu shortcut at ${shortcut#"$WINEPREFIX"/}"
# A shortcut keeps its target and its icon's place as plain paths.
target=$(strings -a "$shortcut" | grep -m1 -o '[A-Z]:\\.*\.exe$') || e2e_fail "the shortcut names no program"
[[ $(wine winepath -u "$target" 2>/dev/null) -ef $game_dir/vpq.exe ]] ||
    e2e_fail "the shortcut starts $target, not the installed vpq.exe"
icon=$(strings -a -el "$shortcut" | grep -m1 -o '[A-Z]:\\.*\.ico$') || e2e_fail "the shortcut has no icon"
cmp -s "$(wine winepath -u "$icon" 2>/dev/null)" "$files/vpq.ico" || e2e_fail "the shortcut's icon $icon is not the game's"
e2e_note "the Start-menu shortcut starts $target with the game's icon"

# The game from the shortcut's target, in play mode, as the Start menu starts it.
cat >"$launcher" <<LAUNCH
#!/bin/sh
exec "$here/run-wine.sh" "$target" "\$@"
LAUNCH
chmod +x "$launcher"
e2e_start
deadline=$(e2e_after 60)
until [[ -n $strip && -n ${WIN_MAPPED[$strip]:-} ]]; do
    e2e_next "$deadline" || e2e_fail "no strip within 60 s of starting the shortcut's target"
    [[ -z $GAME_STATUS ]] || e2e_fail "the installed game ended (status $GAME_STATUS) before its strip showed"
done
((WIN_Y[$strip] == STRIP_TOP)) ||
    e2e_fail "the strip lies at y ${WIN_Y[$strip]}, not on the taskbar's top edge ($STRIP_TOP)"
e2e_note "the installed game showed its strip at y $STRIP_TOP"
if [[ -n ${E2E_SHOT_DIR:-} ]]; then
    shot_at=$(e2e_after 3) # the picture once the first zombies have climbed out
    while e2e_next "$shot_at"; do :; done
    import -window root "$E2E_SHOT_DIR/msi-install.png" 2>/dev/null || true
fi
e2e_stop
wineserver -w

msiexec /x "$msi" /qn
[[ -z $(installed_apps) ]] || e2e_fail "VPQ is still among the installed apps after the uninstall"
# Left behind: any new path but the installer's own caches, left empty; any
# registry key or value that names the game or its codes.
upgrade_code=$(grep -o 'UpgradeCode="[^"]*"' "$wxs" | cut -d'"' -f2)
prefix_paths >"$scratch/after"
left=()
while IFS= read -r path; do
    case $path in
        ./drive_c/windows/Installer | ./drive_c/users/*/AppData/Roaming/Microsoft/Installer)
            [[ -z $(ls -A "$WINEPREFIX/$path") ]] && continue ;;
    esac
    left+=("$path")
done < <(comm -13 "$scratch/before" "$scratch/after")
((${#left[@]} == 0)) || e2e_fail "the uninstall left: ${left[*]}"
names="vpq"
for guid in "$code" "$old" "$upgrade_code"; do
    names+="|${guid//[\{\}]/}|$(packed "$guid")"
done
keys=$(comm -13 <(sort "$scratch/registry.before") <(registry | sort) | grep -i -E "$names" || true)
[[ -z $keys ]] || e2e_fail "the uninstall left in the registry: $keys"
e2e_note "uninstalled: no file and no registry entry of VPQ is left"
