# shellcheck shell=bash disable=SC2034,SC2154  # sets what its drivers read, reads session_lib.sh
# What the storm, fault and signal drivers share, on top of session_lib.sh; sourced after
# it, not run.

# e2e_start_beside ARGS...: starts the game with ARGS under the watch, through a
# wrapper that keeps the game's stderr in GAME_ERRORS and hands its exit status
# to e2e_wait_exit_beside, so both outlive the display (the watch ends with the
# X server; the game must end on its own).
GAME_ERRORS=$e2e_scratch/game.stderr
e2e_start_beside() {
    local fifo=$e2e_scratch/status
    mkfifo "$fifo"
    exec {e2e_status_fd}<>"$fifo"  # read and write: opening it blocks nobody
    e2e_judge_start
    # shellcheck disable=SC2016
    coproc E2E_WATCH {
        exec "$SHAPE_WATCH" --exec bash -c \
            'errors=$1 fifo=$2; shift 2; "$@" 2>"$errors"; status=$?; echo "$status" >"$fifo"; exit "$status"' \
            wrapper "$GAME_ERRORS" "$fifo" "$VPQ" "$@" 2>&1
    }
    # shellcheck disable=SC2153  # coproc sets it
    e2e_watch_pid=$E2E_WATCH_PID
    exec {e2e_in}<&"${E2E_WATCH[0]}"
    e2e_wait 10 "the watch started no game" e2e_started
}

# e2e_wait_exit_beside SECONDS: the status of a game started by e2e_start_beside
# into GAME_STATUS, or false when it has not ended within SECONDS.
e2e_wait_exit_beside() {
    IFS= read -r -t "$1" -u "$e2e_status_fd" GAME_STATUS
}

# The game's windows on the display, by the process that made them.
e2e_game_windows() {
    xdotool search --pid "$1" 2>/dev/null || true
}

# e2e_box_point BOX: a point of the answer box (root pixels) inside its outline
# and outside its text field: the right button there opens the menu.
e2e_box_point() {
    "$SHAPE_DUMP" "$1" | awk -v x0="${WIN_X[$1]}" -v y0="${WIN_Y[$1]}" '
        # The text field covers rows 12 to 24; the blob is solid below it.
        $1 == "rect" && $3 >= 28 && $4 >= 5 { print x0 + $2 + int($4 / 2), y0 + $3; exit }'
}

# e2e_open_menu BOX: opens the popup menu with the right button on the answer box
# and reads events until it is mapped and holds the input; MENU is its window.
e2e_open_menu() {
    local x y shown=$E2E_MENUS_SHOWN
    read -r x y < <(e2e_box_point "$1") || e2e_fail "the answer box has no point outside its field"
    xdotool mousemove "$x" "$y" click 3
    e2e_wait 3 "no menu from a right click on the answer box at $x,$y" e2e_menu_since "$shown"
    e2e_wait 5 "no hold of the input by the menu" e2e_menu_holds_input
    MENU=$menu
}

# The process of the X server that DISPLAY names: the one holding the socket it
# listens on (the kernel's table of local sockets gives the socket's inode).
e2e_x_server_pid() {
    local number=${DISPLAY#*:} inode fd
    number=${number%%.*}
    inode=$(awk -v path="/tmp/.X11-unix/X$number" '$6 == "01" && ($8 == path || $8 == "@" path) { print $7; exit }' /proc/net/unix)
    [[ -n $inode ]] || return 1
    for fd in /proc/[0-9]*/fd/*; do
        if [[ $(readlink "$fd" 2>/dev/null) == "socket:[$inode]" ]]; then
            fd=${fd#/proc/}
            echo "${fd%%/*}"
            return 0
        fi
    done
    return 1
}
