#!/usr/bin/env bash
# The Debian package as a player gets it: lintian finds no error in it; apt
# installs it into a fresh Debian 12 root, with what it depends on; its menu
# entry and AppStream metainfo validate; `vpq x`, started as the menu entry
# names it from a session whose PATH lacks the games folder (root's), shows the
# strip on the taskbar's edge and bursts a zombie on this desktop; and apt's
# purge leaves no file of it behind.
#
#   install.sh DEB SHAPE_WATCH SCREEN_READ SHAPE_DUMP BIND_KEYS
# (as root: it mounts and chroots; exit status 77 when it cannot).
set -euo pipefail
here=$(dirname "$0")
if [[ $# -lt 2 ]]; then
    echo "usage: $0 DEB SHAPE_WATCH [SCREEN_READ SHAPE_DUMP BIND_KEYS]" >&2
    exit 2
fi
deb=$(realpath "$1")
shift
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing into a fresh root needs root (mount, chroot)" >&2
    exit 77
fi
[[ -f $deb ]] || { echo "FAIL: no package at $deb: run ./package.sh first" >&2; exit 1; }

# shellcheck source=SCRIPTDIR/fresh_root.sh
source "$here/fresh_root.sh"
fresh_root_make

mounts=$(mktemp -d /var/tmp/vpq-install.XXXXXX)
root=$mounts/root
# The game runs as nobody in the root, started the way a menu starts it: by the
# command on the entry's Exec line, with root's PATH, which has no games folder.
launcher=$mounts/vpq
set -- "$launcher" "$@"
# shellcheck source=SCRIPTDIR/../../support/session_lib.sh
source "$here/../../support/session_lib.sh"
unmount_all() {
    e2e_cleanup
    fresh_root_unmount "$mounts"
    rm -rf "$mounts"
}
trap unmount_all EXIT
fresh_root_mount "$mounts"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# Every path in the root but the scratch places, sorted.
root_paths() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./var/cache/apt \
        -o -path ./var/lib/apt/lists -o -path ./var/log \) -prune -o -print | sort)
}

lintian --fail-on error "$deb" >&2 ||
    e2e_fail "lintian finds errors in $(basename "$deb")"

root_paths >"$mounts/before"
cp "$deb" "$root/tmp/"
fresh_root_hold_archives
in_root apt-get update -q >&2 || e2e_fail "apt cannot read the mirrors from the fresh root"
in_root apt-get install -y -q --no-install-recommends "./tmp/$(basename "$deb")" >&2 ||
    e2e_fail "apt cannot install $(basename "$deb") into a fresh Debian 12 root"
fresh_root_release_archives
in_root dpkg-query -L vpq | sort -u >"$mounts/owned"
# shellcheck disable=SC2016 # dpkg-query's own fields
e2e_note "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' vpq)," \
    "$(wc -l <"$mounts/owned") paths"

desktop_file=$root/usr/share/applications/vpq.desktop
desktop-file-validate "$desktop_file" >&2 || e2e_fail "desktop-file-validate rejects the installed entry"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[[ -f ${metainfo[0]} ]] || e2e_fail "no AppStream metainfo is installed"
appstreamcli validate --no-net "${metainfo[@]}" >&2 || e2e_fail "appstreamcli rejects the installed metainfo"
for path in /usr/games/vpq /usr/share/man/man6/vpq.6.gz /usr/share/doc/vpq/copyright \
    /usr/share/doc/vpq/changelog.Debian.gz /usr/share/icons/hicolor/256x256/apps/vpq.png; do
    [[ -f $root$path ]] || e2e_fail "the package has no $path"
done
[[ $(file -b "$root/usr/games/vpq") == *", stripped"* ]] || e2e_fail "/usr/games/vpq is not stripped"
# The fonts the game draws its three font names with (to the metrics of "ＭＳ Ｐゴシック",
# "ＭＳ Ｐ明朝" and "Times New Roman") come with the package.
fonts=$(FONTCONFIG_SYSROOT=$root fc-list : family | tr , "\n")
for family in IPAPGothic IPAPMincho "Liberation Serif"; do
    grep -qxF "$family" <<<"$fonts" || e2e_fail "the installed game finds no $family font"
done

command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop_file")
cat >"$launcher" <<LAUNCH
#!/bin/sh
exec chroot --userspec=65534:65534 "$root" /usr/bin/env -i DISPLAY="$DISPLAY" HOME=/tmp LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$command" "\$@"
LAUNCH
chmod +x "$launcher"

e2e_start x
deadline=$(e2e_after 90)
while [[ -z $strip || -z $burst ]]; do
    e2e_next "$deadline" ||
        e2e_fail "within 90 s: strip ${strip:-not seen}, $E2E_BALLOONS balloons, $E2E_BURSTS bursts"
    [[ -z $GAME_STATUS ]] || e2e_fail "the installed game ended (status $GAME_STATUS) during play"
    [[ $EV_KIND == map ]] || continue
    case ${WIN_ROLE[$EV_WIN]:-} in
        strip)
            [[ ${WIN_Y[$EV_WIN]} == "$STRIP_TOP" ]] ||
                e2e_fail "the strip lies at y ${WIN_Y[$EV_WIN]}, not on the taskbar's top edge ($STRIP_TOP)"
            ;;
        centre) xdotool key Return ;;
    esac
done
e2e_note "the installed game showed the strip at y $STRIP_TOP and a burst after $E2E_BALLOONS balloons"
if [[ -n ${E2E_SHOT_DIR:-} ]]; then import -window root "$E2E_SHOT_DIR/package-install.png" 2>/dev/null || true; fi
e2e_stop

fresh_root_hold_archives
in_root apt-get purge -y -q vpq >&2 || e2e_fail "apt cannot purge vpq"
fresh_root_release_archives
# Left behind: a path of the package still there that no other package owns and
# that was not there before, or any new path named after the game.
root_paths >"$mounts/after"
left=()
while IFS= read -r path; do
    [[ -e $root$path || -L $root$path ]] || continue
    grep -qxF ".$path" "$mounts/before" && continue
    [[ -d $root$path ]] && in_root dpkg-query -S "$path" >/dev/null 2>&1 && continue
    left+=("$path")
done <"$mounts/owned"
mapfile -t -O "${#left[@]}" left < <(comm -13 "$mounts/before" "$mounts/after" | grep -i vpq || true)
((${#left[@]} == 0)) || e2e_fail "the purge left: ${left[*]}"
e2e_note "purged: nothing of the package is left"
