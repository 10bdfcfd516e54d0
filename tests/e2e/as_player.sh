#!/usr/bin/env bash
# Runs a driver as a player would run the game: an ordinary user (when run as
# root, the user vpq-player, created on first use) with a fresh home, so an input
# method has no learnt history and no settings but the driver's, its own
# XDG_RUNTIME_DIR and its own session bus, on a desktop of its own.
#
#   tests/e2e/as_player.sh DRIVER VPQ SHAPE_WATCH SCREEN_READ
#
# What the player runs is copied to a place it can read (a build tree in root's
# home is not). Every process left behind in the player's session (an input
# method's server detaches itself, Wine's server outlives its programs) is ended
# when the driver ends, and waited for before the home is removed.
set -euo pipefail

if [[ $# -ne 4 ]]; then
    echo "usage: $0 DRIVER VPQ SHAPE_WATCH SCREEN_READ" >&2
    exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly here player=vpq-player

scratch=$(mktemp -d)
home=$scratch/home
runtime=$scratch/runtime
session_processes() {  # the processes whose environment names this session's home
    local entry
    for entry in /proc/[0-9]*; do
        tr '\0' '\n' 2>/dev/null <"$entry/environ" | grep -qxF "HOME=$home" && echo "${entry#/proc/}"
    done
    return 0
}
# Wine's server writes the prefix's registry out as it ends, and its programs
# end after it: the home is removed only once no process of the session is left.
cleanup() {
    local pid pids deadline=$((SECONDS + 20)) signal=TERM
    local -A signalled=()
    while pids=$(session_processes) && [[ -n $pids ]]; do
        if ((SECONDS >= deadline)); then
            [[ $signal == KILL ]] && { echo "as_player: processes $pids outlived the session" >&2; break; }
            signal=KILL signalled=() deadline=$((SECONDS + 5))
        fi
        for pid in $pids; do
            [[ -n ${signalled[$pid]:-} ]] && continue
            kill "-$signal" "$pid" 2>/dev/null || true
            signalled[$pid]=1
        done
        sleep 0.05
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

mkdir -p "$scratch/bin" "$scratch/tests/e2e" "$scratch/tests/desktop" "$scratch/support" "$home"
cp "$2" "$3" "$4" "${VPQ_JUDGE:?VPQ_JUDGE names no vpq_judge}" "$scratch/bin/"
cp "$here"/*.sh "$here"/*.txt "$scratch/tests/e2e/"
cp -r "$here/../desktop/." "$scratch/tests/desktop/"
mkdir -p "$scratch/tests/wine"
cp "$here"/../wine/*.sh "$scratch/tests/wine/"
cp "$here"/../../support/*.sh "$scratch/support/"
mkdir -m 700 "$runtime"

run_as=()
if [[ $(id -u) -eq 0 ]]; then
    if ! id "$player" >/dev/null 2>&1; then
        useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$player" 2>/dev/null || id "$player" >/dev/null
    fi
    chmod 755 "$scratch"
    chmod -R a+rX "$scratch/bin" "$scratch/tests" "$scratch/support"
    chown -R "$player:" "$home" "$runtime"
    run_as=(runuser -u "$player" --)
fi

echo "as_player: $(id -un) runs the driver as ${run_as[2]:-$(id -un)}, home $home" >&2
status=0
"${run_as[@]}" env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" PATH=/usr/local/bin:/usr/bin:/bin \
    LANG=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    E2E_SHOT_DIR="${E2E_SHOT_DIR:-}" VPQ_JUDGE="$scratch/bin/$(basename "$VPQ_JUDGE")" \
    VPQ_NAMELESS_MENUS="${VPQ_NAMELESS_MENUS:-}" \
    dbus-run-session -- "$scratch/tests/desktop/run-desktop.sh" \
    bash "$scratch/tests/e2e/$(basename "$1")" \
    "$scratch/bin/$(basename "$2")" "$scratch/bin/$(basename "$3")" "$scratch/bin/$(basename "$4")" ||
    status=$?
exit "$status"
