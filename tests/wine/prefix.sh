#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in ($WINEPREFIX, inside the build
# tree), once: a fresh prefix with the Japanese fonts mapped to the names the
# game asks for. Test set-up only; the game itself reads no registry.
# A machine where Wine cannot start is told why, and this fails. The screen's
# dots per inch (Wine's LogPixels) are VPQ_WINE_LOGPIXELS, 96 unless told.
#
#   WINEPREFIX=… [VPQ_WINE_LOGPIXELS=192] tests/wine/prefix.sh
set -euo pipefail

: "${WINEPREFIX:?WINEPREFIX must name the test prefix}"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs in a test prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

command -v wine >/dev/null || { echo "wine-prefix: wine is not installed (apt-get install wine wine64)" >&2; exit 1; }
readonly stamp=$WINEPREFIX/.vpq-prefix-ready
if [[ -f $stamp ]]; then
    exit 0
fi

echo "wine-prefix: making $WINEPREFIX" >&2
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! env -u DISPLAY wineboot --init >"$log" 2>&1; then
    echo "wine-prefix: Wine cannot start on this machine; wineboot said:" >&2
    cat "$log" >&2
    exit 1
fi
wineserver --wait

# The system's Japanese font names, mapped to the IPA fonts drawn to their metrics.
reg_add() {
    wine reg add "$1" /v "$2" /t "${4:-REG_SZ}" /d "$3" /f >"$log" 2>&1 || {
        echo "wine-prefix: could not write $1\\$2:" >&2
        cat "$log" >&2
        exit 1
    }
}
readonly substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
reg_add "$substitutes" "ＭＳ Ｐゴシック" "IPAPGothic"
reg_add "$substitutes" "ＭＳ Ｐ明朝" "IPAPMincho"
reg_add "$substitutes" "Times New Roman" "Liberation Serif"
# Menus and message boxes: Japanese glyphs behind the interface font.
readonly links='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
reg_add "$links" "Tahoma" 'ipagp.ttf,IPAPGothic' REG_MULTI_SZ
reg_add "$links" "Microsoft Sans Serif" 'ipagp.ttf,IPAPGothic' REG_MULTI_SZ
reg_add "$links" "MS Shell Dlg" 'ipagp.ttf,IPAPGothic' REG_MULTI_SZ
# Wine's own fonts, Marlett among them (the glyphs of a title bar's close box),
# come with Wine but reach the prefix's Fonts folder only where wineboot put them.
fonts=$WINEPREFIX/drive_c/windows/Fonts
for dir in /usr/share/wine/fonts /usr/lib/wine/fonts /usr/local/share/wine/fonts; do
    if [[ -f $dir/marlett.ttf ]]; then
        mkdir -p "$fonts"
        cp -n "$dir"/*.ttf "$fonts"/
        break
    fi
done
[[ -f $fonts/marlett.ttf ]] || { echo "wine-prefix: Wine's own fonts are missing (apt-get install fonts-wine)" >&2; exit 1; }
# Wine reads the screen's resolution from the user's desktop settings, and its
# fonts from the current configuration.
readonly dpi=${VPQ_WINE_LOGPIXELS:-96}
reg_add 'HKCU\Control Panel\Desktop' LogPixels "$dpi" REG_DWORD
reg_add 'HKCC\Software\Fonts' LogPixels "$dpi" REG_DWORD
wineserver --wait

if ! wine cmd /c exit 0 >"$log" 2>&1; then
    echo "wine-prefix: Wine cannot run a program in the new prefix:" >&2
    cat "$log" >&2
    exit 1
fi
wineserver --wait
touch "$stamp"
echo "wine-prefix: ready" >&2
