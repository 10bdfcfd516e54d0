# shellcheck shell=bash disable=SC2034  # sets what its drivers read
# Shared by the end-to-end drivers; sourced, not run. The game runs under
# vpq_shape_watch, whose event lines (see support/shape_watch.cpp) the driver reads
# as they come, each read bounded by a deadline, and hands on to the judge
# (vpq_judge serve, VPQ_JUDGE): which window plays which role, the turns, the
# bursts and the heads are the judge's word, from the game's own sizes at the
# desktop's scale. This file only starts, reads and asks.
#
# The driver is called as: DRIVER VPQ SHAPE_WATCH [SCREEN_READ SHAPE_DUMP BIND_KEYS]
# (the last three are the test tools; a driver that needs none may leave them out).
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 VPQ SHAPE_WATCH [SCREEN_READ SHAPE_DUMP BIND_KEYS]" >&2
    exit 2
fi
readonly VPQ=$1 SHAPE_WATCH=$2 SCREEN_READ=${3:-} SHAPE_DUMP=${4:-} BIND_KEYS=${5:-}
command -v xdotool >/dev/null || { echo "e2e: xdotool is not installed" >&2; exit 2; }
[[ -x ${VPQ_JUDGE:-} ]] || { echo "e2e: VPQ_JUDGE names no vpq_judge" >&2; exit 2; }

e2e_scratch=$(mktemp -d)
readonly e2e_log=$e2e_scratch/events.log
e2e_watch_pid=
e2e_watch_zero=0  # e2e_now at the watch's time 0
e2e_partial=      # the start of a line that a read ran out of time in
e2e_judge_pid=
GAME_PID=
GAME_STATUS=
E2E_STARTED=

# e2e_stop: ends the watch and with it the game, if they still run.
e2e_stop() {
    # Nobody reads the watch from here on: its lines must not block it.
    if [[ -n ${e2e_in:-} ]]; then
        exec {e2e_in}<&-
        e2e_in=
    fi
    if [[ -n ${E2E_WATCH[0]:-} ]]; then
        eval "exec ${E2E_WATCH[0]}<&-"
    fi
    if [[ -n $e2e_watch_pid ]] && kill -0 "$e2e_watch_pid" 2>/dev/null; then
        kill "$e2e_watch_pid" 2>/dev/null || true  # passes the end on to the game
        wait "$e2e_watch_pid" 2>/dev/null || true
    fi
    e2e_watch_pid=
    e2e_judge_stop
}
# e2e_cleanup: ends what the driver started; a game with checks that did not
# pass (e2e_check) fails here, naming each.
e2e_cleanup() {
    e2e_stop
    rm -rf "$e2e_scratch"
    ((${#E2E_FAILURES[@]} == 0)) && return 0
    printf 'FAIL: %s\n' "${E2E_FAILURES[@]}" >&2
    exit 1
}

# e2e_judge_start: a new judge for a new game, and a new window table.
e2e_judge_start() {
    e2e_judge_stop
    : >"$e2e_log"
    WIN_NAME=() WIN_W=() WIN_H=() WIN_X=() WIN_Y=() WIN_MAPPED=() WIN_ROLE=() WIN_SHOWN_AT=()
    GAME_PID='' GAME_STATUS='' E2E_STARTED='' e2e_partial=
    strip='' box='' center='' left='' right='' burst='' message='' version='' menu=
    E2E_BALLOONS=0 E2E_KILLS=0 E2E_TIMEOUTS=0 E2E_BURSTS=0 E2E_BURSTS_OWED=0 E2E_MESSAGES=0 E2E_MENUS_SHOWN=0
    rm -f "$e2e_scratch/judge.in" "$e2e_scratch/judge.out"
    mkfifo "$e2e_scratch/judge.in" "$e2e_scratch/judge.out"
    "$VPQ_JUDGE" serve <"$e2e_scratch/judge.in" >"$e2e_scratch/judge.out" &
    e2e_judge_pid=$!
    exec {e2e_judge_w}>"$e2e_scratch/judge.in" {e2e_judge_r}<"$e2e_scratch/judge.out"
}
e2e_judge_stop() {
    [[ -n $e2e_judge_pid ]] || return 0
    exec {e2e_judge_w}>&- {e2e_judge_r}<&-
    # A program the driver left running (xclip, holding the clipboard) may hold
    # the judge's input open too: it is ended, not waited for.
    kill "$e2e_judge_pid" 2>/dev/null || true
    wait "$e2e_judge_pid" 2>/dev/null || true
    e2e_judge_pid=
}
# e2e_ask QUESTION...: the judge's one-line answer (vpq_judge serve).
e2e_ask() {
    local answer
    printf '%s\n' "$*" >&"$e2e_judge_w"
    IFS= read -r -t 10 -u "$e2e_judge_r" answer || e2e_fail "the judge did not answer \"$*\""
    printf '%s\n' "$answer"
}
# e2e_judge_refresh WIN: the window's role (WIN_ROLE), the roles (strip, box,
# center, left, right, burst, message, version, menu: the latest window of each)
# and the turns (E2E_BALLOONS, E2E_KILLS, E2E_TIMEOUTS, E2E_BURSTS,
# E2E_BURSTS_OWED, E2E_MESSAGES), as the judge has them now: one question, read
# without a subshell, for every event that shows or hides a window.
e2e_judge_refresh() {
    local state
    printf 'state %s\n' "$1" >&"$e2e_judge_w"
    IFS= read -r -t 10 -u "$e2e_judge_r" state || e2e_fail "the judge did not answer about $1"
    eval "$state"  # the judge's answer is plain assignments
}
trap e2e_cleanup EXIT

# Times are whole microseconds since the epoch.
e2e_now() { echo "${EPOCHREALTIME/./}"; }
# e2e_after SECONDS: the deadline that many (possibly fractional) seconds from now.
e2e_after() {
    local whole=${1%.*} fraction=000000
    [[ $1 == *.* ]] && fraction=${1#*.}000000
    echo $(($(e2e_now) + 10#$whole * 1000000 + 10#${fraction:0:6}))
}
e2e_past() { ((${EPOCHREALTIME/./} >= $1)); }
# e2e_left DEADLINE: the seconds left until it, as read -t takes them (0 if past).
e2e_left() {
    local left=$(($1 - $(e2e_now)))
    ((left > 0)) || left=0
    printf '%d.%06d' $((left / 1000000)) $((left % 1000000))
}
e2e_min() { echo $(($1 < $2 ? $1 : $2)); }

e2e_fail() {
    echo "FAIL: $*" >&2
    echo "--- last events seen:" >&2
    tail -n 40 "$e2e_log" >&2 || true
    e2e_keep failure
    exit 1
}
e2e_note() { echo "e2e: $*" >&2; }
# e2e_shot NAME: with E2E_SHOT_DIR set, keeps a picture of the screen there
# (from the compositor where the desktop names one); e2e_keep NAME the events
# so far beside it.
e2e_shot() {
    [[ -n ${E2E_SHOT_DIR:-} ]] || return 0
    "$(dirname "${BASH_SOURCE[0]}")/../tests/desktop/screenshot.sh" \
        "$E2E_SHOT_DIR/$(basename "$0" .sh)-${VPQ_DESKTOP:-desktop}-$1.png" >/dev/null 2>&1 || true
}
e2e_keep() {
    e2e_shot "$1"
    [[ -z ${E2E_SHOT_DIR:-} ]] ||
        cp "$e2e_log" "$E2E_SHOT_DIR/$(basename "$0" .sh)-${VPQ_DESKTOP:-desktop}-$1.log" 2>/dev/null || true
}

# e2e_until SECONDS CONDITION...: reads the events as they come until CONDITION
# (a command) holds, asking it again after every event and every 0.05 s
# without one; false at the deadline. The one wait of the drivers: none sleeps.
e2e_until() {
    local deadline waiting
    deadline=$(e2e_after "$1")
    shift
    until "$@"; do
        e2e_past "$deadline" && return 1
        if [[ -z ${e2e_in:-} ]]; then
            sleep 0.05  # no watch, yet or any more: no event to read meanwhile
            continue
        fi
        # One event, or 0.05 s without one; then the events that wait already (a
        # hundred at most), so that a slow condition (a look at the screen) keeps
        # up with the game.
        e2e_next "$(e2e_min "$deadline" "$(e2e_after 0.05)")" || continue
        for ((waiting = 0; waiting < 100; waiting++)); do
            { read -r -t 0 -u "$e2e_in" && e2e_next "$deadline"; } || break
        done
    done
}
# e2e_wait SECONDS WHAT CONDITION...: e2e_until, or the game fails: WHAT did not
# come within SECONDS.
e2e_wait() {
    local seconds=$1 what=$2
    shift 2
    e2e_until "$seconds" "$@" ||
        e2e_fail "$what within $seconds s ($E2E_BALLOONS balloons, $E2E_KILLS destroyed, $E2E_TIMEOUTS timed out)"
}
# e2e_check [--within SECONDS] WHAT CONDITION...: a check that does not stop the
# game. It passes once CONDITION holds, at once or within SECONDS; else WHAT
# and what CONDITION said on its output are kept, and the game fails at its end
# with every check that did not pass (e2e_cleanup); e2e_passed tells whether the
# last one passed, for a step that builds on it.
E2E_FAILURES=()
e2e_last_check=
e2e_check() {
    local seconds=0
    if [[ $1 == --within ]]; then
        seconds=$2
        shift 2
    fi
    local what=$1 said
    shift
    e2e_last_check=passed
    if e2e_until "$seconds" e2e_quietly "$@"; then
        e2e_note "ok: $what"
        return 0
    fi
    e2e_last_check=failed
    said=$(tr '\n' ' ' <"$e2e_scratch/check.out")
    E2E_FAILURES+=("$what: ${said:-failed}")
    e2e_note "NOT OK: $what: ${said:-failed}"
    e2e_keep "check-${#E2E_FAILURES[@]}"
}
e2e_passed() { [[ $e2e_last_check == passed ]]; }
# What a condition says on its output is kept for the check's message; its notes
# and a failed step's words (standard error) go to the log as they come.
e2e_quietly() { "$@" >"$e2e_scratch/check.out"; }

# Window table, filled from the map lines: name and size of every client window,
# the role the judge gives it and when it was last shown (as e2e_now tells
# time, from the watch's own time of the event).
declare -A WIN_NAME=() WIN_W=() WIN_H=() WIN_X=() WIN_Y=() WIN_MAPPED=() WIN_ROLE=() WIN_SHOWN_AT=()

# e2e_start ARGS...: starts the game with ARGS under the watch (a new log, a new
# window table).
e2e_start() {
    e2e_judge_start
    coproc E2E_WATCH { exec "$SHAPE_WATCH" --exec "$VPQ" "$@" 2>&1; }
    # shellcheck disable=SC2153  # coproc sets it
    e2e_watch_pid=$E2E_WATCH_PID
    exec {e2e_in}<&"${E2E_WATCH[0]}"
    e2e_wait 10 "the watch started no game" e2e_started
    GAME_PID=$E2E_STARTED
}
# e2e_started: the watch has started its program (E2E_STARTED, its process).
e2e_started() { [[ -n $E2E_STARTED ]]; }

# e2e_next DEADLINE: reads the next event into EV (fields), EV_KIND and EV_WIN,
# and hands it to e2e_on_event where the driver defines one; false at the
# deadline or when the watch has ended.
e2e_next() {
    # Worked out here, not in a subshell: on a loaded machine a fork for every
    # event kept the reader behind the game. (No local may be named after a
    # role: the judge's answers below assign the roles, left among them.)
    local line time_left us_left=$(($1 - ${EPOCHREALTIME/./}))
    [[ -n ${e2e_in:-} ]] && ((us_left > 0)) || return 1
    printf -v time_left '%d.%06d' $((us_left / 1000000)) $((us_left % 1000000))
    # A read that times out mid-line keeps what it read: the rest comes next.
    if IFS= read -r -t "$time_left" -u "$e2e_in" line; then
        line=$e2e_partial$line e2e_partial=
    else
        if (($? > 128)); then
            e2e_partial+=$line
        else
            # The watch has ended: nothing more comes.
            exec {e2e_in}<&-
            e2e_in=
        fi
        return 1
    fi
    printf '%s\n' "$line" >>"$e2e_log"
    # The judge hears the watch's events only: a line the game or Wine prints
    # (Wine's "could not open working directory") would be a question to it.
    [[ $line == [0-9]* ]] && printf '%s\n' "$line" >&"$e2e_judge_w"
    read -r -a EV <<<"$line"
    EV_KIND=${EV[1]:-}
    EV_WIN=${EV[2]:-}
    case $EV_KIND in
        map)
            WIN_X[$EV_WIN]=${EV[3]}
            WIN_Y[$EV_WIN]=${EV[4]}
            WIN_W[$EV_WIN]=${EV[5]}
            WIN_H[$EV_WIN]=${EV[6]}
            WIN_NAME[$EV_WIN]=${line#* * * * * * * * }
            [[ ${#EV[@]} -le 8 ]] && WIN_NAME[$EV_WIN]=
            WIN_MAPPED[$EV_WIN]=1
            WIN_SHOWN_AT[$EV_WIN]=$((e2e_watch_zero + 10#${EV[0]/./}))
            ;;
        configure)
            WIN_X[$EV_WIN]=${EV[3]}
            WIN_Y[$EV_WIN]=${EV[4]}
            WIN_W[$EV_WIN]=${EV[5]}
            WIN_H[$EV_WIN]=${EV[6]}
            ;;
        unmap | destroy) WIN_MAPPED[$EV_WIN]= ;;
        exit) GAME_STATUS=${EV[2]} ;;
        started) e2e_watch_zero=$(($(e2e_now) - 10#${EV[0]/./})) E2E_STARTED=${EV[2]} ;;
    esac
    case $EV_KIND in
        map | unmap | destroy) e2e_judge_refresh "$EV_WIN" ;;
        shape)
            # An outline that shows none of the window's pixels: under a
            # compositor, the strip hidden by an answer.
            if ((${EV[4]:-0} + ${EV[6]:-1} <= 0 || ${EV[5]:-0} + ${EV[7]:-1} <= 0)); then
                e2e_judge_refresh "$EV_WIN"
            fi
            ;;
    esac
    e2e_is_menu && E2E_MENUS_SHOWN=$((E2E_MENUS_SHOWN + 1))
    if declare -F e2e_on_event >/dev/null; then e2e_on_event; fi
    return 0
}

# e2e_catch_up: reads the events that have waited, until one is read that the
# watch saw less than 0.1 s ago (or for 5 s at most: a game held still sends
# none).
e2e_catch_up() { e2e_until 5 e2e_caught_up || true; }
e2e_caught_up() {
    [[ ${EV[0]:-} =~ ^[0-9]+\.[0-9]{6}$ ]] &&  # not a line the game printed
        ((${EPOCHREALTIME/./} - e2e_watch_zero - 10#${EV[0]/./} < 100000))
}
# e2e_events_for SECONDS: reads the events of the next SECONDS: a player's pace
# or the span of a measure, never a wait for what a driver checks (e2e_until).
e2e_events_for() {
    local until
    until=$(e2e_after "$1")
    while e2e_next "$until"; do :; done
}

# The game's sizes in the desktop's pixels (STRIP_W, STRIP_H, STRIP_TOP, BOX_W,
# BOX_H, FIELD, MESSAGE_W, MESSAGE_H...), from its own art at the scale the
# desktop runner tells, with the stage (the primary monitor) and its taskbar top.
eval "$("$VPQ_JUDGE" sizes)"
readonly E2E_SCALE=$SCALE
read -r E2E_STAGE_X E2E_STAGE_Y E2E_STAGE_W E2E_STAGE_H <<<"${VPQ_DESKTOP_STAGE:-0 0 1280 800}"
readonly E2E_STAGE_X E2E_STAGE_Y E2E_STAGE_W E2E_STAGE_H E2E_TASKBAR_TOP=${VPQ_DESKTOP_TASKBAR_TOP:-770}
readonly STRIP_X STRIP_W STRIP_H STRIP_TOP MESSAGE_W MESSAGE_H BOX_W BOX_H FIELD PIECE_H

# e2e_turn_end N: how balloon N's turn ended, as the judge has it (answered,
# timed_out; nothing while it is not settled: a timeout settles when the next
# balloon shows or play ends).
e2e_turn_end() { e2e_ask turn "$1"; }
e2e_turn_settled() { [[ -n $(e2e_turn_end "$1") ]]; }

# e2e_role_shown ROLE: the latest window of the role (strip, box, center, version,
# message...: the judge's names) is shown.
e2e_role_shown() { [[ -n ${!1} && -n ${WIN_MAPPED[${!1}]:-} ]]; }

# e2e_figure_clicked BUTTON: the judge clicked a figure in the strip that it saw
# (it holds the server from its look to its click); false, clicking nothing,
# while none shows on the stage. E2E_CLICKED holds "X Y UNDER", UNDER the
# window the server names under the pointer.
e2e_figure_clicked() {
    local asked
    asked=$(e2e_now)
    E2E_CLICKED=$(e2e_click_head "$strip" "$1") || e2e_fail "the judge did not answer a click"
    (($(e2e_now) - asked < 1000000)) || e2e_note "the judge's click took $((($(e2e_now) - asked) / 1000)) ms"
    [[ -n $E2E_CLICKED ]]
}

# e2e_is_menu: the event maps one of the game's pop-up menus (E2E_MENUS_SHOWN
# counts them; menu is the latest).
e2e_is_menu() { [[ $EV_KIND == map && ${WIN_ROLE[$EV_WIN]:-} == menu ]]; }
# e2e_menu_since COUNT: a menu has shown since E2E_MENUS_SHOWN was COUNT.
e2e_menu_since() { ((E2E_MENUS_SHOWN > $1)); }
# e2e_menu_holds_input: the latest menu is shown and holds the pointer and the
# keyboard, as the judge finds them grabbed (keys and clicks sent before would
# go to the windows under them: a player's hand is never that quick).
e2e_menu_holds_input() { [[ -n $menu && -n ${WIN_MAPPED[$menu]:-} && $(e2e_ask grabbed) == yes ]]; }

# e2e_wait_exit SECONDS: the game's exit status, or a failure when it does not
# end in time.
e2e_wait_exit() { e2e_wait "$1" "the game did not end" e2e_ended; }
e2e_ended() { [[ -n $GAME_STATUS ]]; }

# e2e_heads STRIP: how many zombies stand in the strip, counted by their heads.
e2e_heads() { e2e_ask heads "$1"; }
# e2e_head STRIP: "X Y", a whole head's middle in root pixels, one at random;
# empty if none stands wholly on the screen.
e2e_head() { e2e_ask head "$1"; }
# e2e_click_head STRIP BUTTON: clicks a figure in the strip. The figures walk,
# and a loaded machine takes its time between a look and a click: the judge
# holds the server still from its look at the strip to its click, so the press
# lands on the figure it saw; the game runs on meanwhile. "X Y UNDER" (UNDER
# the window the server names under the pointer), or empty if no figure shows.
e2e_click_head() { e2e_ask click "$1" "$2"; }

# e2e_wait_colour WINDOW SECONDS CHECK: true once the colour the window shows (the
# colour most of its shape has) passes CHECK, a function given R G B; E2E_COLOUR
# holds the last one seen.
e2e_wait_colour() { e2e_until "$2" e2e_colour_is "$1" "$3"; }
e2e_colour_is() {
    E2E_COLOUR=$("$SCREEN_READ" colour "$1") || E2E_COLOUR="(unreadable)"
    # shellcheck disable=SC2086
    [[ $E2E_COLOUR == *[0-9]\ [0-9]*\ [0-9]* ]] && "$2" $E2E_COLOUR
}

# e2e_read_word CENTER: the word on the balloon's centre piece, read off its
# pixels, into WORD (E2E_WORD_BEST and E2E_WORD_NEXT: its distance and the next
# word's). The piece may be mapped before it is painted, so the word counts once
# two reads in a row find the same word clearly nearer than any other.
e2e_read_word() {
    e2e_word_before=
    e2e_until 2 e2e_word_clear "$1" ||
        e2e_fail "the balloon reads as no word clearly (best $WORD at $E2E_WORD_BEST, next at $E2E_WORD_NEXT)"
}
e2e_word_clear() {
    local before=$e2e_word_before
    read -r WORD E2E_WORD_BEST E2E_WORD_NEXT < <("$SCREEN_READ" word "$1") || e2e_fail "cannot read the balloon"
    e2e_word_before=
    awk -v b="$E2E_WORD_BEST" -v s="$E2E_WORD_NEXT" 'BEGIN { exit !(b * 4 < s) }' || return 1
    e2e_word_before=$WORD
    [[ $WORD == "$before" ]]
}
