#!/usr/bin/env bash
# Takes a picture of the screen of the desktop the runner made, from the
# compositor that VPQ_DESKTOP_SHOTS names: gnome-shell (its screenshot
# interface, through gnome-screenshot, a program the shell answers) or kwin
# (its own interface); else from the root window's pixels, which show the
# screen on the desktops that have VPQ_DESKTOP_SCREENSHOTS=1.
#
#   tests/desktop/screenshot.sh FILE.png
set -euo pipefail
readonly out=${1:?usage: screenshot.sh FILE.png}

case ${VPQ_DESKTOP_SHOTS:-root} in
    gnome-shell) timeout 20 gnome-screenshot --file="$out" ;;
    kwin)
        # KWin writes the picture to a file of its own and answers its name.
        answer=$(timeout 20 gdbus call --session --dest org.kde.KWin --object-path /Screenshot \
            --method org.kde.kwin.Screenshot.screenshotFullscreen)
        [[ $answer =~ ^\(\'([^\']+)\',\)$ ]] || { echo "screenshot: KWin answered $answer" >&2; exit 1; }
        mv "${BASH_REMATCH[1]}" "$out"
        ;;
    root) import -window root "$out" ;;
    *) echo "screenshot: no way to read the screen from ${VPQ_DESKTOP_SHOTS}" >&2; exit 2 ;;
esac
