#!/usr/bin/env bash
# Japanese input into vpq.exe under Wine, typed as a player types it: the same
# game as ime.sh, with Wine taking the text from fcitx5 through XIM
# (XMODIFIERS=@im=fcitx) and handing it to the answer box as the system's IME
# messages. The player's Wine prefix is made fresh in the player's home, as a
# new player's is. Wine tells fcitx5 no place of the field, so fcitx5 places its
# window by the box's window: below it, or above it when the candidate list has
# no room below on the screen; the one window moves between the two as it grows.
#
#   wine_ime.sh VPQ_EXE SHAPE_WATCH SCREEN_READ   (run through as_player.sh)
set -euo pipefail
here=$(dirname "$0")
export WINEPREFIX=$HOME/wine VPQ_EXE=$1
"$here/../wine/prefix.sh"
# Text smoothed in grey, as Windows draws it out of the box (Wine draws it
# aliased unless told), which the balloon's reader draws its words in.
for value in "FontSmoothing /t REG_SZ /d 2" "FontSmoothingType /t REG_DWORD /d 1"; do
    # shellcheck disable=SC2086 # the value's words are reg's arguments
    wine reg add 'HKCU\Control Panel\Desktop' /v $value /f >/dev/null 2>&1
done
wineserver --wait
export E2E_IME_PREEDIT=window
exec bash "$here/ime.sh" "$here/../wine/vpq-under-wine.sh" "$2" "$3"
