# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# Without an X display, a Wayland session is no place for the game: it says it
# needs X11 and ends with status 1. Played on Wayland sessions only, before the
# game proper starts.
says_it_needs_x11() { (($1 == 1)) && grep -qi 'x11\|xwayland' <<<"$2"; }
if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
    out=$(env -u DISPLAY -u QT_QPA_PLATFORM "$VPQ" 2>&1) && status=0 || status=$?
    e2e_check "under Wayland without X the game says it needs X11 and ends with 1 (it said: $out)" \
        says_it_needs_x11 "$status" "$out"
fi
