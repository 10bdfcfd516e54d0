# shellcheck shell=bash disable=SC2034,SC2154  # sets what the scenarios read, reads session_lib.sh
# What the matrix game's scenarios (tests/e2e/matrix/) share, on top of
# session_lib.sh and turns_lib.sh: the looks at the screen (vpq_matrix_look),
# the player's hand (clicks, keys, the menu) and the turn played by typing.
# Sourced by matrix_game.sh, not run.

readonly LOOK=${6:?the matrix look tool}
for tool in xterm wmctrl xprop; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
readonly S=$E2E_SCALE SCREENSHOTS=${VPQ_DESKTOP_SCREENSHOTS:-1} DESKTOP=${VPQ_DESKTOP:-openbox}
readonly STRIP_COLOUR=(192 0 0)  # the strip's back colour, which its figures show
# The text field of the answer box and a pixel around it (the game's pixels),
# left out where the box's picture is compared.
read -r field_x field_y field_w field_h <<<"$FIELD"
readonly AROUND_FIELD=($((field_x - 1)) $((field_y - 1)) $((field_w + 2)) $((field_h + 2)))

# The tools, each bounded in time: a window manager that grabs the server must
# not hold the game up past its deadline. A loaded machine may take seconds to
# start a tool; one that has not answered in 20 s says so.
bounded() {
    local status=0
    timeout 20 "$@" || status=$?
    ((status != 124)) || echo "($1 did not answer within 20 s)"
    return "$status"
}
look() { bounded "$LOOK" "$@"; }
dump() { bounded "$SHAPE_DUMP" "$@"; }
xdo() { bounded xdotool "$@"; }

# The screen's picture, where the root's pixels or the compositor show it.
shot() {
    ((SCREENSHOTS)) || [[ ${VPQ_DESKTOP_SHOTS:-root} != root ]] || return 0
    e2e_shot "$1"
}

# The game's windows by what they are, for the messages.
label() {
    case $1 in
        "$strip") echo strip ;;
        "$box") echo "answer box" ;;
        "$center") echo "balloon's centre piece" ;;
        "$left") echo "balloon's left piece" ;;
        "$right") echo "balloon's right piece" ;;
        *) echo "window $1" ;;
    esac
}
mapped() { [[ -n $1 && -n ${WIN_MAPPED[$1]:-} ]]; }
# balloon_whole: all three pieces of the balloon are shown.
balloon_whole() { mapped "$center" && mapped "$left" && mapped "$right"; }
game_shown() { mapped "$box" && mapped "$strip" && balloon_whole; }
# judged CHECK [N]: the judge finds what CHECK names (vpq_judge serve) true.
judged() {
    local said
    said=$(e2e_ask check "$@")
    [[ -z $said ]] || { echo "$said"; return 1; }
}

# focus_on WINDOW: the keyboard focus is in the window; focus_in says where it
# is when it is not.
focus_on() { [[ $(look focus) == $(look toplevel "$1") ]]; }
focus_in() { focus_on "$1" || { focus_where; return 1; }; }
focus_where() { echo "the focus is in $(look focus), the answer box in $(look toplevel "$box")"; }
focus_left() { ! focus_on "$1"; }
# keyboard_in_box: the answer box takes the keyboard focus, as a new balloon
# gives it, within 5 s (a loaded machine's window manager takes its time to
# hand it over); keys typed before then would go to the window that had it.
keyboard_in_box() {
    e2e_until 5 focus_on "$box" || { echo "the answer box does not take the keyboard ($(focus_where))"; return 1; }
}
# keeps_focus SECONDS WINDOW: the focus stays in the window all that time.
keeps_focus() {
    if e2e_until "$1" focus_left "$2"; then
        echo "the focus went to $(look focus)"
        return 1
    fi
}

# state_clean WINDOW: not maximized, not asking for attention.
state_clean() {
    local state
    state=$(dump "$1" | grep '^state') || return 0
    if grep -q 'MAXIMIZED\|DEMANDS_ATTENTION' <<<"$state"; then
        echo "$state"
        return 1
    fi
}
# transient_sound WINDOW: a WM_TRANSIENT_FOR it has names a window that is shown.
transient_sound() {
    local target
    target=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*$') || return 0
    dump "$target" | grep -q '^viewable 1' || { echo "WM_TRANSIENT_FOR names $target, which is not shown"; return 1; }
}
not_in_taskbar() {
    dump "$1" | grep '^state' | grep -q '_NET_WM_STATE_SKIP_TASKBAR.*_NET_WM_STATE_SKIP_PAGER\|_NET_WM_STATE_SKIP_PAGER.*_NET_WM_STATE_SKIP_TASKBAR' ||
        { dump "$1" | grep '^state'; return 1; }
}

# piece_art PIECE: the art of the balloon's left or right piece now. The piece
# with the tail (8 pixels wide, the plain end 7) is on the speaker's side; the
# pieces are resized one after another when the speaker turns, so the server is
# asked afresh on every look.
piece_art() {
    local lw rw
    lw=$(dump "$left" | awk '$1 == "geometry" { print $4 }') || return 1
    rw=$(dump "$right" | awk '$1 == "geometry" { print $4 }') || return 1
    case $1 in
        left) if ((lw > rw)); then echo pop0; else echo pop2; fi ;;
        right) if ((lw > rw)); then echo pop1; else echo pop3; fi ;;
    esac
}
# piece_looks MODE PIECE [--screen]: the piece's outline or picture is its art's.
piece_looks() {
    local art win=${!2}
    art=$(piece_art "$2") || return 1
    if [[ $1 == outline ]]; then
        look outline "$win" "$art" "$S"
    else
        look picture ${3:+"$3"} "$win" "$art" "$S"
    fi
}

# click_zombie BUTTON: clicks a zombie where the judge sees it, once a figure
# shows on the stage (the strip hidden by an answer shows none for a frame).
click_zombie() {
    e2e_until 5 e2e_figure_clicked "$1" || { echo "found no zombie on the stage within 5 s"; return 1; }
    local x y under
    read -r x y under <<<"$E2E_CLICKED"
    # Some servers (XWayland) and window managers (icewm) name another window
    # under the pointer: the figure was there all the same.
    [[ $under == "$strip" ]] || e2e_note "clicked a zombie at $x,$y; the server names $under under the pointer"
}

# open_menu: a right click on a zombie opens the game's menu, which takes the
# pointer and the keyboard.
open_menu() {
    local shown=$E2E_MENUS_SHOWN
    click_zombie 3 || return 1
    e2e_until 10 e2e_menu_since "$shown" ||
        { echo "a right click on a zombie at ${E2E_CLICKED% *} opened no menu"; return 1; }
    e2e_until 5 e2e_menu_holds_input || { echo "the menu does not take the pointer and the keyboard"; return 1; }
}

# The balloon's age in microseconds, from the watch's time of its showing.
balloon_age() { echo $(($(e2e_now) - ${WIN_SHOWN_AT[$center]:-0})); }
# fresh_balloon: until a balloon shows that has most of its time ahead of it
# (the shortest answer time is 3 s), by the watch's time of its showing. The
# events that came while the screen was looked at are read first: a balloon
# among them may long have timed out.
fresh_balloon() {
    e2e_catch_up
    e2e_wait 20 "no balloon" young_balloon
}
young_balloon() { balloon_whole && (($(balloon_age) < 1000000)); }

# typed_answer: keys typed into the answer box, then Enter, judged by what the
# game shows. The keys show in the box's field; Enter empties it and destroys
# the speaker. The judge says how the balloon's turn ended: a balloon that ran
# out of time before the Enter tells nothing of where the keys went (the Enter
# finds nobody speaking, and a new balloon gives the box the focus again), so
# the turn is void, status 2, once the emptied field shows that the Enter
# reached the box. Status 0 when the speaker of the balloon shown at the call
# burst, 1 when the keys or the Enter went elsewhere.
typed_answer() {
    local age
    typed_balloon=$E2E_BALLOONS
    age=$(($(balloon_age) / 1000))
    xdo type --delay 20 vpqvpq
    typed_ink=
    e2e_until 5 keys_all_in || {
        echo "the keys typed on balloon $typed_balloon, $age ms after it showed, do not show in the answer box" \
            "(ink $typed_ink; $(focus_where))"
        return 1
    }
    xdo key Return
    e2e_until 15 turn_or_game_over "$typed_balloon" || {
        echo "Enter on balloon $typed_balloon, $age ms after it showed, destroyed no zombie, and no balloon" \
            "followed ($(focus_where))"
        return 1
    }
    [[ $(e2e_turn_end "$typed_balloon") != answered ]] || return 0
    e2e_until 5 field_emptied || {
        echo "balloon $typed_balloon timed out, and the Enter after it did not empty the answer box" \
            "(ink $typed_ink; $(focus_where))"
        return 1
    }
    e2e_note "balloon $typed_balloon ran out of time before the Enter ($age ms old at the first key):" \
        "the turn is void"
    return 2
}
# keys_all_in: two reads in a row find the same ink of typed text (an Enter sent
# while the last keys were still on their way would leave them in the box).
keys_all_in() {
    local before=$typed_ink
    typed_ink=$(field_ink)
    shows_text "$typed_ink" && [[ $typed_ink == "$before" ]]
}
field_emptied() {
    typed_ink=$(field_ink)
    is_empty "$typed_ink"
}
turn_or_game_over() { e2e_turn_settled "$1" || e2e_ended; }

# answered_turn [STEP...]: on a fresh balloon, STEP (a command: a click), then
# typed_answer. A void turn is played again on the next balloon: the one
# replay there is.
answered_turn() {
    local voids status
    for ((voids = 0; voids < 5; voids++)); do
        fresh_balloon
        before_answer
        if (($#)); then "$@" || return 1; fi
        status=0
        typed_answer || status=$?
        ((status == 2)) || return "$status"
    done
    echo "each of $voids balloons ran out of time before its answer"
    return 1
}
# before_answer: the turns so far, for the burst of the next answer.
before_answer() { bursts_before=$E2E_BURSTS owed_before=$E2E_BURSTS_OWED; }
bursts_before=0 owed_before=0
# burst_owed: the last answer's speaker stood on the screen (one half beyond a
# screen edge bursts off it, unseen).
burst_owed() { ((E2E_BURSTS_OWED > owed_before)); }
# burst_outlined: the last answer's burst has its window and first outline
# (BURST_LINE: "WIN X Y W H START_X START_Y SPEAKER_X").
burst_outlined() {
    BURST_LINE=$(e2e_ask burst $((bursts_before + 1)))
    [[ -n $BURST_LINE ]]
}
# check_burst: the burst just set off, from its own first outline (the burst
# window is kept for the next burst). False, checking nothing, for a speaker
# that stood half beyond a screen edge.
check_burst() {
    if ! burst_owed; then
        e2e_note "the speaker stood at the stage's edge: its burst is not looked at"
        return 1
    fi
    e2e_wait 3 "no burst window with its first outline" burst_outlined
    e2e_check "the figures stay on the screen while the burst starts" figures_shown
    e2e_check "the burst window lies on the stage above the taskbar and starts at the speaker's middle" \
        judged burst_at_speaker $((bursts_before + 1))
    e2e_check "the burst window is not maximized" state_clean "${BURST_LINE%% *}"
}

# figures_shown: while a burst starts, the screen keeps showing the figures. A
# strip shown again after the answer may miss a frame on the screen; figures
# gone for a quarter of a second (three frames and more) have vanished. A
# figure counts where the screen shows it within a step (4 of the game's
# pixels) of its place: a compositor that a loaded machine keeps a few frames
# behind (GNOME Shell while a burst plays) shows the figures a pose or a step
# late, which is no vanishing; what a burst costs it is measured elsewhere.
figures_shown() {
    ((SCREENSHOTS)) || return 0
    figures_gone_since='' figures_worst=100
    if e2e_until 1.2 figures_vanished; then
        echo "for a quarter of a second the screen showed less than 60% of the figures' pixels" \
            "(at worst $figures_worst%)"
        return 1
    fi
}
figures_vanished() {
    local shown total share
    mapped "$strip" && read -r shown total < <(look onscreen "$strip" "${STRIP_COLOUR[@]}" $((4 * S))) &&
        ((total > 0)) || return 1
    share=$((shown * 100 / total))
    ((share < figures_worst)) && figures_worst=$share
    if ((share >= 60)); then
        figures_gone_since=
        return 1
    fi
    : "${figures_gone_since:=$(e2e_now)}"
    (($(e2e_now) - figures_gone_since >= 250000))
}

# The player's own window, once the scenarios open one; it goes with the game.
xterm_pid=
# matrix_finish: at any end, the game ended (held still or not) and every check
# that did not pass named, also when a step failed the game.
matrix_finish() {
    local status=$?
    [[ -z $xterm_pid ]] || kill "$xterm_pid" 2>/dev/null || true
    [[ -z $GAME_PID ]] || kill -CONT "$GAME_PID" 2>/dev/null || true
    # A game that does not end when asked is ended.
    if [[ -n $GAME_PID ]] && kill -TERM "$GAME_PID" 2>/dev/null; then
        e2e_until 3 game_gone || kill -KILL "$GAME_PID" 2>/dev/null || true
    fi
    e2e_cleanup
    exit "$status"
}
game_gone() { ! kill -0 "$GAME_PID" 2>/dev/null; }
trap matrix_finish EXIT
