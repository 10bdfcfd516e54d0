# Shared by the end-to-end drivers; sourced, not run. The game runs under
# vpq_shape_watch, whose event lines (see support/shape_watch.cpp) the driver reads
# as they come, each read bounded by a deadline.
#
# The driver is called as: DRIVER VPQ SHAPE_WATCH [SCREEN_READ SHAPE_DUMP BIND_KEYS]
# (the last three are the test tools; a driver that needs none may leave them out).
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 VPQ SHAPE_WATCH [SCREEN_READ SHAPE_DUMP BIND_KEYS]" >&2
    exit 2
fi
readonly VPQ=$1 SHAPE_WATCH=$2 SCREEN_READ=${3:-} SHAPE_DUMP=${4:-} BIND_KEYS=${5:-}
for tool in xdotool; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed" >&2; exit 2; }
done

e2e_scratch=$(mktemp -d)
readonly e2e_log=$e2e_scratch/events.log
e2e_watch_pid=
GAME_PID=
GAME_STATUS=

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
}
e2e_cleanup() {
    e2e_stop
    rm -rf "$e2e_scratch"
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
e2e_past() { (($(e2e_now) >= $1)); }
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
    # E2E_SHOT_DIR, when set, keeps a screenshot and the whole event log.
    if [[ -n ${E2E_SHOT_DIR:-} ]]; then
        import -window root "$E2E_SHOT_DIR/failure-$(basename "$0" .sh).png" 2>/dev/null || true
        cp "$e2e_log" "$E2E_SHOT_DIR/failure-$(basename "$0" .sh).log" 2>/dev/null || true
    fi
    exit 1
}
e2e_note() { echo "e2e: $*" >&2; }

# Window table, filled from the map lines: name and size of every client window.
declare -A WIN_NAME=() WIN_W=() WIN_H=() WIN_X=() WIN_Y=() WIN_MAPPED=()

# e2e_start ARGS...: starts the game with ARGS under the watch (a new log, a new
# window table).
e2e_start() {
    : >"$e2e_log"
    WIN_NAME=() WIN_W=() WIN_H=() WIN_X=() WIN_Y=() WIN_MAPPED=()
    GAME_PID= GAME_STATUS=
    E2E_BALLOONS=0 E2E_KILLS=0 E2E_TIMEOUTS=0 E2E_BURSTS=0 E2E_BURSTS_OWED=0
    e2e_turn_pending=
    coproc E2E_WATCH { exec "$SHAPE_WATCH" --exec "$VPQ" "$@" 2>&1; }
    e2e_watch_pid=$E2E_WATCH_PID
    exec {e2e_in}<&"${E2E_WATCH[0]}"
    local deadline
    deadline=$(e2e_after 10)
    while e2e_next "$deadline"; do
        if [[ $EV_KIND == started ]]; then
            GAME_PID=${EV[2]}
            return 0
        fi
    done
    e2e_fail "the watch did not start the game"
}

# e2e_next DEADLINE: reads the next event into EV (fields), EV_KIND and EV_WIN;
# false at the deadline or when the watch has ended.
e2e_next() {
    local line left
    left=$(e2e_left "$1")
    [[ $left == 0.000000 ]] && return 1
    IFS= read -r -t "$left" -u "$e2e_in" line || return 1
    printf '%s\n' "$line" >>"$e2e_log"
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
            ;;
        configure)
            WIN_X[$EV_WIN]=${EV[3]}
            WIN_Y[$EV_WIN]=${EV[4]}
            WIN_W[$EV_WIN]=${EV[5]}
            WIN_H[$EV_WIN]=${EV[6]}
            ;;
        unmap | destroy) WIN_MAPPED[$EV_WIN]= ;;
        exit) GAME_STATUS=${EV[2]} ;;
    esac
    return 0
}

# e2e_events_for SECONDS [HANDLER]: reads the events of the next SECONDS, handing
# each to HANDLER (a function), if one is given.
e2e_events_for() {
    local until
    until=$(e2e_after "$1")
    while e2e_next "$until"; do
        [[ $# -lt 2 ]] || "$2"
    done
}

# What the event is about, by the game's windows' names and sizes.
e2e_is() {  # e2e_is NAME [W H]: the event's window has this name (and size)
    [[ ${WIN_NAME[$EV_WIN]:-} == "$1" ]] || return 1
    [[ $# -lt 3 ]] || [[ ${WIN_W[$EV_WIN]:-} == "$2" && ${WIN_H[$EV_WIN]:-} == "$3" ]]
}
# The game's sizes in the desktop's pixels: the desktop runner tells its scale,
# its stage (the primary monitor) and that monitor's taskbar top.
readonly E2E_SCALE=${VPQ_DESKTOP_SCALE:-1}
read -r E2E_STAGE_X E2E_STAGE_Y E2E_STAGE_W E2E_STAGE_H <<<"${VPQ_DESKTOP_STAGE:-0 0 1280 800}"
readonly E2E_STAGE_X E2E_STAGE_Y E2E_STAGE_W E2E_STAGE_H E2E_TASKBAR_TOP=${VPQ_DESKTOP_TASKBAR_TOP:-770}
readonly STRIP_W=$E2E_STAGE_W STRIP_H=$((33 * E2E_SCALE)) STRIP_TOP=$((E2E_TASKBAR_TOP - 33 * E2E_SCALE))
readonly MESSAGE_W=$((245 * E2E_SCALE)) MESSAGE_H=$((43 * E2E_SCALE))
readonly BOX_W=$((110 * E2E_SCALE)) BOX_H=$((47 * E2E_SCALE))

# The game's window with this name and size that is mapped now (empty if none).
e2e_window() {
    local win
    for win in "${!WIN_MAPPED[@]}"; do
        [[ -n ${WIN_MAPPED[$win]} && ${WIN_NAME[$win]:-} == "$1" ]] || continue
        [[ $# -lt 3 || (${WIN_W[$win]} == "$2" && ${WIN_H[$win]} == "$3") ]] || continue
        echo "$win"
        return 0
    done
}

# The turns of the game, as the X server shows them, counted by e2e_track (call it
# for every event). A balloon (its centre piece) that goes while the answer box
# stays ended its turn: by a right answer when the strip is hidden right after
# it (the answer hides the strip until the next frame: unmapped, or mapped with
# an outline that shows nothing), else by its timeout,
# which the next balloon or the end of play shows. A right answer sets off a
# burst (a Form2 window is mapped) when its burst point, the middle of the speaker,
# lies on the screen; a speaker half beyond an edge explodes unseen (within two
# pixels of an edge either may happen: the balloon tells the place to a pixel).
E2E_BALLOONS=0 E2E_KILLS=0 E2E_TIMEOUTS=0 E2E_BURSTS=0 E2E_BURSTS_OWED=0
e2e_turn_pending= e2e_burst_x=
e2e_track() {
    case $EV_KIND in
        map)
            if e2e_is CENTER; then
                e2e_settle_turn
                E2E_BALLOONS=$((E2E_BALLOONS + 1))
            elif e2e_is Form2; then
                E2E_BURSTS=$((E2E_BURSTS + 1))
            fi
            ;;
        unmap)
            if [[ ${WIN_NAME[$EV_WIN]:-} == CENTER && -n $(e2e_window VPQ $BOX_W $BOX_H) ]]; then
                e2e_turn_pending=1
                e2e_burst_x=$(e2e_speaker_middle)
            elif [[ ${WIN_NAME[$EV_WIN]:-} == VPQ && ${WIN_W[$EV_WIN]} == "$STRIP_W" && -n $e2e_turn_pending ]]; then
                e2e_count_kill
            elif [[ ${WIN_NAME[$EV_WIN]:-} == VPQ && ${WIN_W[$EV_WIN]} == "$BOX_W" ]]; then
                e2e_settle_turn
            fi
            ;;
        shape)
            if e2e_outline_blank && [[ ${WIN_NAME[$EV_WIN]:-} == VPQ && ${WIN_W[$EV_WIN]:-} == "$STRIP_W" &&
                -n ${WIN_MAPPED[$EV_WIN]:-} && -n $e2e_turn_pending ]]; then
                e2e_count_kill
            fi
            ;;
    esac
}
# e2e_outline_blank: the shape event's outline shows no pixel of the window: none
# at all, or only beyond its top-left corner.
e2e_outline_blank() { ((${EV[4]:-0} + ${EV[6]:-1} <= 0 || ${EV[5]:-0} + ${EV[7]:-1} <= 0)); }
e2e_count_kill() {
    e2e_turn_pending=
    E2E_KILLS=$((E2E_KILLS + 1))
    local on_stage=$((e2e_burst_x - E2E_STAGE_X)) edge=$((2 * E2E_SCALE))
    ((on_stage < edge || on_stage > STRIP_W - edge - 1)) || E2E_BURSTS_OWED=$((E2E_BURSTS_OWED + 1))
}
e2e_settle_turn() {
    [[ -n $e2e_turn_pending ]] && E2E_TIMEOUTS=$((E2E_TIMEOUTS + 1))
    e2e_turn_pending=
}
# The speaker's middle in root pixels, from the balloon's end pieces: the tail
# piece (8 pixels wide) is on the speaker's side, which touches the figure.
e2e_speaker_middle() {
    local left right
    left=$(e2e_window_any LEFT) right=$(e2e_window_any RIGHT)
    if [[ ${WIN_W[$left]:-0} == $((8 * E2E_SCALE)) ]]; then
        echo $((WIN_X[$left] - 16 * E2E_SCALE))
    else
        echo $((WIN_X[$right] + WIN_W[$right] + 16 * E2E_SCALE))
    fi
}
# The game's window with this name, mapped or not (empty if none yet).
e2e_window_any() {
    local win
    for win in "${!WIN_NAME[@]}"; do
        [[ ${WIN_NAME[$win]} == "$1" ]] && { echo "$win"; return 0; }
    done
}

# e2e_wait_exit SECONDS: the game's exit status, or a failure when it does not
# end in time.
e2e_wait_exit() {
    local deadline
    deadline=$(e2e_after "$1")
    while [[ -z $GAME_STATUS ]] && e2e_next "$deadline"; do :; done
    [[ -n $GAME_STATUS ]] || e2e_fail "the game did not end within $1 s"
}

# e2e_heads WINDOW: how many zombies stand in the strip, counted by their heads.
# A standing figure has nothing but its head in rows 0 to 6, at most 8 pixels
# wide, so the columns those rows cover fall into runs, a run of width w holding
# at least ceil(w / 8) heads (exactly that unless two heads coincide). Figures
# still rising, or with their head beyond a screen edge, are not counted.
e2e_heads() {
    local rects
    rects=$("$SHAPE_DUMP" "$1") || e2e_fail "cannot read the strip's shape"
    awk <<<"$rects" '
        $1 == "rect" && $3 < 7 && $3 + $5 > 0 {
            for (x = $2; x < $2 + $4; ++x) if (x >= 0 && x < 1280) ink[x] = 1
        }
        END {
            heads = 0; run = 0
            for (x = 0; x <= 1280; ++x) {
                if (x < 1280 && ink[x]) { ++run; continue }
                if (run) heads += int((run + 7) / 8)
                run = 0
            }
            print heads
        }'
}

# e2e_wait_colour WINDOW SECONDS CHECK: true once the colour the window shows (the
# colour most of its shape has) passes CHECK, a function given R G B; E2E_COLOUR
# holds the last one seen. The events that arrive meanwhile are read on.
e2e_wait_colour() {
    local deadline
    deadline=$(e2e_after "$2")
    while :; do
        E2E_COLOUR=$("$SCREEN_READ" colour "$1") || E2E_COLOUR="(unreadable)"
        # shellcheck disable=SC2086
        [[ $E2E_COLOUR == *[0-9]\ [0-9]*\ [0-9]* ]] && "$3" $E2E_COLOUR && return 0
        e2e_past "$deadline" && return 1
        e2e_events_for 0.05
    done
}

# e2e_read_word CENTER [HANDLER]: the word on the balloon's centre piece, read off
# its pixels, into WORD (E2E_WORD_BEST and E2E_WORD_NEXT: its distance and the
# next word's). The piece may be mapped before it is painted, so the word counts
# once two reads in a row find the same word clearly nearer than any other; the
# events that arrive meanwhile go to HANDLER.
e2e_read_word() {
    local deadline word best second last=
    deadline=$(e2e_after 2)
    while :; do
        read -r word best second < <("$SCREEN_READ" word "$1") || e2e_fail "cannot read the balloon"
        if awk -v b="$best" -v s="$second" 'BEGIN { exit !(b * 4 < s) }'; then
            [[ $word == "$last" ]] && break
            last=$word
        else
            last=
        fi
        e2e_past "$deadline" && e2e_fail "the balloon reads as no word clearly (best $word at $best, next at $second)"
        e2e_events_for 0.05 ${2:+"$2"}
    done
    WORD=$word E2E_WORD_BEST=$best E2E_WORD_NEXT=$second
}
