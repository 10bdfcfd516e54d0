#!/usr/bin/env bash
# One game on whatever desktop the runner made (tests/desktop/run-desktop.sh),
# played in any-answer mode (`vpq x`) and checked through the X server at the
# desktop's scale, on its primary monitor:
#   - the strip lies on the primary monitor's taskbar, as wide as that monitor;
#     its figures are whole blocks of the scale and stand on its bottom row;
#   - the answer box and the balloon's end pieces have the outlines and the
#     pixels of their pictures, enlarged by the scale; no window is maximized,
#     asks for attention, or points at a window that is never shown;
#   - Enter bursts the speaker, also after a left click on a zombie; the burst
#     window covers the stage down to the taskbar and starts at the speaker;
#     the figures stay on the screen while a burst starts;
#   - a maximized xterm that the player activates keeps the keyboard focus when
#     the next balloon shows, and the game's windows stay above it, without a
#     shadow band on it;
#   - the version box takes the focus and closes on Return; End ends the game.
#
#   matrix_game.sh VPQ SHAPE_WATCH SCREEN_READ SHAPE_DUMP BIND_KEYS MATRIX_LOOK
source "$(dirname "$0")/../../support/session_lib.sh"
source "$(dirname "$0")/turns_lib.sh"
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
# not hold the game up past its deadline.
# A loaded machine may take seconds to start a tool; one that has not answered
# in 20 s says so.
bounded() {
    local status=0
    timeout 20 "$@" || status=$?
    ((status != 124)) || echo "($1 did not answer within 20 s)"
    return "$status"
}
look() { bounded "$LOOK" "$@"; }
dump() { bounded "$SHAPE_DUMP" "$@"; }
xdo() { bounded xdotool "$@"; }
failures=()
xterm_pid=
exec {driver_err}>&2
# At any end: every check that did not pass, also when a step failed the game.
finish() {
    local status=$?
    [[ -z $xterm_pid ]] || kill "$xterm_pid" 2>/dev/null || true
    [[ -z $GAME_PID ]] || kill -CONT "$GAME_PID" 2>/dev/null || true  # if held still
    # A game that does not end when asked is ended.
    if [[ -n $GAME_PID ]] && kill -TERM "$GAME_PID" 2>/dev/null; then
        local deadline
        deadline=$(e2e_after 3)
        while kill -0 "$GAME_PID" 2>/dev/null && ! e2e_past "$deadline"; do sleep 0.05; done
        kill -KILL "$GAME_PID" 2>/dev/null || true
    fi
    if ((${#failures[@]})); then
        printf 'FAIL: %s\n' "${failures[@]}" >&2
        status=1
    fi
    e2e_cleanup
    exit "$status"
}
trap finish EXIT
# check DESCRIPTION COMMAND...: a check that does not stop the game; the game
# fails at its end with every check that did not pass. COMMAND runs in this
# shell (it may read events), saying what it saw on its output. passes is the
# same check, false when it did not pass.
check() { passes "$@" || true; }
passes() {
    local what=$1
    shift
    if "$@" >"$e2e_scratch/check.out" 2>&1; then
        e2e_note "ok: $what"
        return 0
    fi
    check_failed "$what"
    return 1
}
check_failed() {
    local out
    out=$(tr '\n' ' ' <"$e2e_scratch/check.out")
    failures+=("$1: ${out:-failed}")
    e2e_note "NOT OK: $1: ${out:-failed}"
    # E2E_SHOT_DIR, when set, keeps the screen and the events so far of each.
    if [[ -n ${E2E_SHOT_DIR:-} ]]; then
        shot "check-${#failures[@]}"
        cp "$e2e_log" "$E2E_SHOT_DIR/matrix-$DESKTOP-check-${#failures[@]}.log" 2>/dev/null || true
    fi
}
# check_within SECONDS DESCRIPTION COMMAND...: a check of what the screen shows,
# which may take a frame or two to settle: passes once COMMAND does.
check_within() {
    local deadline
    deadline=$(e2e_after "$1")
    local what=$2
    shift 2
    until "$@" >"$e2e_scratch/check.out" 2>&1; do
        if e2e_past "$deadline"; then
            check_failed "$what"
            return 0
        fi
        e2e_events_for 0.05
    done
    e2e_note "ok: $what"
}
# The screen's picture comes from the compositor where the desktop names one
# (on a Wayland session the root's pixels are not the screen).
shot() {
    ((SCREENSHOTS)) || [[ ${VPQ_DESKTOP_SHOTS:-root} != root ]] || return 0
    [[ -n ${E2E_SHOT_DIR:-} ]] &&
        "$(dirname "$0")/../desktop/screenshot.sh" "$E2E_SHOT_DIR/matrix-$DESKTOP-$1.png" >/dev/null 2>&1
    return 0
}

# Without an X display, a Wayland session is no place for the game: it says so.
if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
    out=$(env -u DISPLAY -u QT_QPA_PLATFORM "$VPQ" 2>&1) && status=0 || status=$?
    check "under Wayland without X the game says it needs X11 and ends with 1 (it said: $out)" \
        bash -c "((\$1 == 1)) && grep -qi 'x11\|xwayland' <<<\"\$2\"" - "$status" "$out"
fi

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
# wait_for SECONDS WHAT CONDITION...: reads events until CONDITION holds.
wait_for() {
    local deadline
    deadline=$(e2e_after "$1")
    local what=$2
    shift 2
    until "$@"; do
        e2e_next "$deadline" || e2e_fail "$what within the deadline ($E2E_BALLOONS balloons, $E2E_KILLS destroyed)"
    done
}
balloon_shown() { mapped "$center" && mapped "$left" && mapped "$right"; }
focus_on() { [[ $(look focus) == $(look toplevel "$1") ]]; }
# wait_focus SECONDS WINDOW: true once the keyboard focus is in the window.
wait_focus() {
    local deadline
    deadline=$(e2e_after "$1")
    until focus_on "$2"; do
        e2e_past "$deadline" && return 1
        e2e_events_for 0.05
    done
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
equals() { [[ $1 == "$2" ]] || { echo "$1, not $2"; return 1; }; }
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)) || { echo "$1, not within $3 of $2"; return 1; }; }

# click_zombie BUTTON: clicks a zombie where the judge sees it (a click that
# missed would land on the desktop, which takes the focus as it should). A
# moment with no figure on the stage (the strip hidden by an answer) passes.
click_zombie() {
    local deadline line x y under asked
    deadline=$(e2e_after 5)
    while :; do
        asked=$(e2e_now)
        line=$(e2e_click_head "$strip" "$1") || e2e_fail "the judge did not answer a click"
        read -r x y under <<<"$line"
        [[ -z ${under:-} ]] || break
        e2e_past "$deadline" && { echo "found no zombie on the stage within 5 s"; return 1; }
        e2e_events_for 0.1
    done
    # Said on the driver's own error output: a passing check keeps none of its.
    (($(e2e_now) - asked < 1000000)) ||
        e2e_note "the judge's click took $((($(e2e_now) - asked) / 1000)) ms" 2>&"$driver_err"
    # Some servers (XWayland) and window managers (icewm) name another window
    # under the pointer: the figure was there all the same.
    [[ $under == "$strip" ]] || e2e_note "clicked a zombie at $x,$y; the server names $under under the pointer"
}
# The balloon's age in microseconds, from the watch's time of its showing.
balloon_age() { echo $(($(e2e_now) - ${WIN_SHOWN_AT[$center]:-0})); }
# fresh_balloon: until a balloon shows that has most of its time ahead of it
# (the shortest answer time is 3 s), by the watch's time of its showing. The
# events that came while the screen was looked at are read first: a balloon
# among them may long have timed out.
fresh_balloon() {
    e2e_catch_up
    young_balloon() { balloon_shown && (($(balloon_age) < 1000000)); }
    wait_for 20 "no balloon" young_balloon
}
# typed_answer: keys typed into the answer box, then Enter, judged by what the
# game shows. The keys show in the box's field; Enter empties it and destroys
# the speaker. A balloon that runs out of time before the Enter tells nothing
# of where the keys went (the Enter finds nobody speaking, and a new balloon
# gives the box the focus again): the turn is void, status 2, once the emptied
# field shows that the Enter reached the box. Status 0 when the speaker of the
# balloon shown at the call burst, 1 when the keys or the Enter went elsewhere.
typed_answer() {
    local balloon=$E2E_BALLOONS kills=$E2E_KILLS timeouts=$E2E_TIMEOUTS age ink deadline
    age=$(($(balloon_age) / 1000))
    focus_where() { echo "the focus is in $(look focus), the answer box in $(look toplevel "$box")"; }
    xdo type --delay 20 vpqvpq
    # Every key in: two reads in a row find the same ink. An Enter sent while
    # the last keys were still on their way would leave them in the box.
    local last=
    deadline=$(e2e_after 5)
    until ink=$(field_ink) && shows_text "$ink" && [[ $ink == "$last" ]]; do
        last=$ink
        if e2e_past "$deadline"; then
            echo "the keys typed on balloon $balloon, $age ms after it showed, do not show in the answer box" \
                "(ink $ink; $(focus_where))"
            return 1
        fi
        e2e_events_for 0.05
    done
    xdo key Return
    # The judge settles a turn when its speaker bursts, or, for a timeout, when
    # the next balloon shows (or the game ends).
    turn_settled() {
        ((E2E_KILLS > kills || E2E_TIMEOUTS > timeouts || E2E_BALLOONS > balloon)) || [[ -n $GAME_STATUS ]]
    }
    deadline=$(e2e_after 15)
    until turn_settled; do
        e2e_next "$deadline" && continue
        echo "Enter on balloon $balloon, $age ms after it showed, destroyed no zombie, and no balloon" \
            "followed ($(focus_where))"
        return 1
    done
    if ((E2E_KILLS > kills && E2E_TIMEOUTS == timeouts && E2E_BALLOONS == balloon)); then
        return 0
    fi
    deadline=$(e2e_after 5)
    until ink=$(field_ink) && is_empty "$ink"; do
        if e2e_past "$deadline"; then
            echo "balloon $balloon timed out, and the Enter after it did not empty the answer box (ink $ink; $(focus_where))"
            return 1
        fi
        e2e_events_for 0.05
    done
    # Said on the driver's own error output: a passing check keeps none of its.
    e2e_note "balloon $balloon ran out of time before the Enter ($age ms old at the first key):" \
        "the turn is void" 2>&"$driver_err"
    return 2
}
# answered_turn [STEP...]: on a fresh balloon, STEP (a command: a click), then
# typed_answer; a void turn is taken again on a new balloon.
answered_turn() {
    local attempt status
    for attempt in 1 2 3 4 5; do
        fresh_balloon
        before_answer
        if (($#)); then "$@" || return 1; fi
        status=0
        typed_answer || status=$?
        ((status == 2)) || return "$status"
    done
    echo "each of $attempt balloons ran out of time before its answer"
    return 1
}
# answered: the burst the last answer owes, if its speaker stood on the screen
# (one half beyond a screen edge bursts off it, unseen).
burst_owed() { ((E2E_BURSTS_OWED > owed_before)); }
# the burst just set off: where its window lies and where its particles start,
# from the burst's own first outline (the burst window is kept for the next
# burst). False, checking nothing, for a speaker that stood half beyond a
# screen edge.
check_burst() {
    if ! burst_owed; then
        e2e_note "the speaker stood at the stage's edge: its burst is not looked at"
        return 1
    fi
    local nth=$((bursts_before + 1)) line
    burst_outlined() { line=$(e2e_ask burst "$nth") && [[ -n $line ]]; }
    wait_for 3 "no burst window with its first outline" burst_outlined
    local win x y w h start_x start_y speaker_x
    read -r win x y w h start_x start_y speaker_x <<<"$line"
    check "the figures stay on the screen while the burst starts" figures_shown
    # Its native window covers only its particles, which a compositor redraws.
    check "the burst window lies on the stage above the taskbar" above_taskbar "$x" "$y" "$w" "$h"
    check "the burst starts at the speaker's middle (x)" near "$start_x" "$speaker_x" $((12 * S))
    check "the burst starts at the speaker's middle (y)" near "$start_y" \
        $((STRIP_TOP + STRIP_H / 2)) $((12 * S))
    check "the burst window is not maximized" state_clean "$win"
}
# above_taskbar X Y W H: the rectangle lies on the stage, above the taskbar's top.
above_taskbar() {
    (($1 >= E2E_STAGE_X && $2 >= E2E_STAGE_Y && $1 + $3 <= E2E_STAGE_X + STRIP_W &&
        $2 + $4 <= E2E_TASKBAR_TOP))
}
# before_answer: the turns so far, for the burst of the next answer.
before_answer() { bursts_before=$E2E_BURSTS owed_before=$E2E_BURSTS_OWED; }
bursts_before=0 owed_before=0
# figures_shown: while a burst starts, the screen keeps showing the figures. A
# strip shown again after the answer may miss a frame on the screen; figures
# gone for a quarter of a second (three frames and more) have vanished. A
# figure counts where the screen shows it within a step (4 of the game's
# pixels) of its place: a compositor that a loaded machine keeps a few frames
# behind (GNOME Shell while a burst plays) shows the figures a pose or a step
# late, which is no vanishing; what a burst costs it is measured elsewhere.
figures_shown() {
    ((SCREENSHOTS)) || return 0
    local deadline shown total share gone_since='' longest=0 worst=100
    deadline=$(e2e_after 1.2)
    while ! e2e_past "$deadline"; do
        if mapped "$strip" && read -r shown total < <(look onscreen "$strip" "${STRIP_COLOUR[@]}" $((4 * S))) &&
            ((total > 0)); then
            share=$((shown * 100 / total))
            ((share < worst)) && worst=$share
            if ((share >= 60)); then
                gone_since=
            else
                : "${gone_since:=$(e2e_now)}"
                (($(e2e_now) - gone_since > longest)) && longest=$(($(e2e_now) - gone_since))
            fi
        fi
        e2e_events_for 0.05
    done
    ((longest < 250000)) || {
        echo "for $((longest / 1000)) ms the screen showed less than 60% of the figures' pixels (at worst $worst%)"
        return 1
    }
}

e2e_start x
game_shown() { mapped "$box" && mapped "$strip" && balloon_shown; }
wait_for 30 "no answer box, strip and balloon" game_shown
e2e_events_for 0.3  # the pieces' first pictures
shot first-balloon

# Where the windows lie, their outlines and their pictures.
check "the strip lies on the primary monitor's taskbar, as wide as the monitor" equals \
    "${WIN_X[$strip]} $((WIN_Y[$strip] + WIN_H[$strip])) ${WIN_W[$strip]} ${WIN_H[$strip]}" \
    "$E2E_STAGE_X $E2E_TASKBAR_TOP $STRIP_W $STRIP_H"
check "the strip's outline is whole figures in ${S}x$S blocks, standing on the taskbar's edge or rising from it" look strip "$strip" "$S"
check "the answer box is the game's $((BOX_W / S)) x $((BOX_H / S)) pixels, enlarged $S times" equals "${WIN_W[$box]} ${WIN_H[$box]}" \
    "$BOX_W $BOX_H"
check "the answer box is centred on the stage" near "${WIN_X[$box]}" $((E2E_STAGE_X + (STRIP_W - BOX_W) / 2)) "$S"
check "the answer box's outline is its picture's" look outline "$box" box "$S"
check_within 1 "the answer box shows its picture around the text field" look picture "$box" box "$S" "${AROUND_FIELD[@]}"
# The piece with the tail (8 pixels wide, the plain end 7) is on the speaker's
# side. The pieces are resized one after another when the speaker turns, so
# the server is asked afresh on every try.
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
for piece in left right; do
    check_within 1 "the balloon's $piece piece has its picture's outline" piece_looks outline $piece
    check_within 1 "the balloon's $piece piece shows its picture" piece_looks picture $piece
done
# The pieces move one after another as the speaker walks, a frame apart from
# the next move: the three are read at one moment, the server held still, until
# a read finds them in a row (a read may fall between the moves of one frame).
balloon_in_row() {
    local lx ly lw lh cx cy cw ch rx ry rw rh
    {
        read -r _ lx ly lw lh && read -r _ cx cy cw ch && read -r _ rx ry rw rh
    } < <(dump --geometry "$left" "$center" "$right") || return 1
    equals "$((lx + lw)) $((cx + cw)) $ry $((cy - ly)) $lh $ch $rh" "$cx $rx $ly $S $PIECE_H $((15 * S)) $PIECE_H"
}
check_within 3 "the balloon's pieces lie side by side, the ends 18 and the middle 15 of the game's pixels high" \
    balloon_in_row
check "the answer box is in no taskbar or pager" not_in_taskbar "$box"
for win in "$box" "$strip" "$center"; do
    check "the $(label "$win") is neither maximized nor asking for attention" state_clean "$win"
    check "the $(label "$win") names no hidden window as its owner" transient_sound "$win"
done

# A left click on a zombie takes nothing from the answer box: Enter still answers.
burst_checked=
if passes "Enter after a left click on a zombie destroys the speaker" answered_turn click_zombie 1 &&
    check_burst; then
    burst_checked=1
fi
# And each new balloon leaves the focus where it is.
if passes "Enter on a new balloon destroys its speaker" answered_turn && [[ -z $burst_checked ]]; then
    check_burst
fi

# The player's own window: an xterm, maximized and activated by the player.
xterm -T vpq-player -bg white -fg white -geometry 60x10+200+200 -e sleep 600 &
xterm_pid=$!
xterm_win=$(timeout 10 xdotool search --sync --name '^vpq-player$' | head -n1) || e2e_fail "no xterm window"
# The window manager may take a moment to manage the new window: ask again
# until it is maximized.
maximized() { dump "$xterm_win" | grep -q '^state.*_NET_WM_STATE_MAXIMIZED_HORZ'; }
deadline=$(e2e_after 5)
until maximized; do
    e2e_past "$deadline" && e2e_fail "the window manager does not maximize the xterm"
    wmctrl -i -r "$xterm_win" -b add,maximized_vert,maximized_horz
    e2e_events_for 0.3
done
# The pointer leaves the zombie it last clicked for the xterm's middle: over a
# panel (xfce's dock lies under the strip) it would open tooltips that cover the
# answer box, and near the top it may rest on a notification, which GNOME Shell
# opens under the pointer and gives the keyboard focus.
xdo mousemove $((E2E_STAGE_X + STRIP_W / 2)) $((E2E_STAGE_Y + E2E_STAGE_H / 2))
xdo windowactivate "$xterm_win" 2>/dev/null || wmctrl -i -a "$xterm_win"
wait_focus 5 "$xterm_win" || e2e_fail "the activated xterm has no keyboard focus (it is in $(look focus))"
balloons_before=$E2E_BALLOONS
balloon_after_xterm() { ((E2E_BALLOONS > balloons_before)) && balloon_shown; }
wait_for 20 "no balloon while the xterm is active" balloon_after_xterm
e2e_events_for 0.1  # the balloon's first frame
# keeps_focus SECONDS WINDOW: the focus stays in the window all that time.
keeps_focus() {
    local deadline
    deadline=$(e2e_after "$1")
    while ! e2e_past "$deadline"; do
        focus_on "$2" || { echo "the focus went to $(look focus)"; return 1; }
        e2e_events_for 0.05
    done
}
check "the activated xterm keeps the keyboard focus while the new balloon shows" keeps_focus 1.5 "$xterm_win"
# What the screen shows over the xterm is looked at with the game held still: on
# a loaded machine the looks take long, and the balloons that would time out
# meanwhile, one after another, would lose the game before the last of them. A
# game held still shows the same windows; its balloon times out once at most.
kill -STOP "$GAME_PID"
shot xterm
for win in "$strip" "$box" "$center" "$left" "$right"; do
    check "the $(label "$win") lies above the maximized xterm" look above "$win" "$xterm_win"
done
if ((SCREENSHOTS)); then
    # Another program's pop-up (a panel's tooltip) over the box hides its
    # picture: it must be gone before the screen is looked at.
    box_uncovered() {
        local over
        over=$(e2e_ask covered "$box")
        [[ -z $over ]] || { echo "covered by $over"; return 1; }
    }
    check_within 3 "no other program's pop-up covers the answer box" box_uncovered
    onscreen_share() {
        local shown total
        read -r shown total < <(look onscreen "$strip" "${STRIP_COLOUR[@]}") || return 1
        # Most, not all: a panel that reserves no room (xfce's dock) may lie
        # over a figure that walks beneath it.
        ((total > 0 && shown * 100 >= total * 60)) || { echo "$shown of $total pixels show"; return 1; }
    }
    check_within 1 "the figures show over the maximized xterm" onscreen_share
    for piece in strip box left right; do
        check_within 1 "no shadow band of the $(label "${!piece}") on the xterm" \
            look shadow "${!piece}" "$xterm_win" 255 255 255
    done
    check_within 1 "the balloon's left piece shows its picture on the screen" piece_looks picture left --screen
    check_within 1 "the answer box shows its picture on the screen" look picture --screen \
        "$box" box "$S" "${AROUND_FIELD[@]}"
fi
kill -CONT "$GAME_PID"

# The player clicks into the answer box and answers again.
xdo mousemove $((WIN_X[$box] + (field_x + field_w / 2) * S)) $((WIN_Y[$box] + (field_y + field_h / 2) * S)) click 1
box_focused() { wait_focus 3 "$box" || { echo "the focus is in $(look focus)"; return 1; }; }
check "a click into the answer box gives it the keyboard focus" box_focused
burst_over_xterm() {
    burst_owed || return 0
    local nth=$((bursts_before + 1)) line
    burst_shown() { line=$(e2e_ask burst "$nth") && [[ -n $line ]]; }
    wait_for 3 "no burst window over the xterm" burst_shown
    check "the burst window lies above the maximized xterm" look above "${line%% *}" "$xterm_win"
}
if passes "Enter after the click into the answer box destroys the speaker" answered_turn; then
    burst_over_xterm
fi
kill "$xterm_pid" 2>/dev/null || true

# The version box, from the menu of a zombie: it takes the focus and Return closes it.
# A click that lands on a head opens the menu however late the game reads it:
# it is waited for; one that the server put elsewhere (an icewm or XWayland
# window under the pointer) is given again.
menu_open() {
    local attempt deadline
    for attempt in 1 2 3; do
        click_zombie 3 || return 1
        deadline=$(e2e_after 10)
        while e2e_next "$deadline"; do
            e2e_is_menu && return 0
            # Another program's pop-up (a panel's, where a click missed) goes.
            [[ $EV_KIND == map && ${EV[7]} == 1 && ${WIN_ROLE[$EV_WIN]:-} == foreign ]] && xdo key Escape
        done
    done
    return 1
}
menu=
menu_open || e2e_fail "a right click on a zombie opens no menu"
shot menu
# The version entry lies in the middle of the menu (an entry and a separator
# above it and below it), whatever the font: the player's click there chooses
# it. A click that the pop-up did not take as a choice (its grab still on the
# way, or the press taken for the end of the click that opened it) leaves the
# menu open or closes it: the click is given again, on the menu opened anew.
version_opened() {
    local attempt deadline x y seen=()
    for attempt in 1 2 3; do
        if ! mapped "$menu"; then
            menu_open || { echo "a right click on a zombie opens no menu (${seen[*]})"; return 1; }
        fi
        x=$((WIN_X[$menu] + WIN_W[$menu] / 2)) y=$((WIN_Y[$menu] + WIN_H[$menu] / 2))
        seen+=("menu ${WIN_W[$menu]}x${WIN_H[$menu]}+${WIN_X[$menu]}+${WIN_Y[$menu]} clicked at $x,$y")
        xdo mousemove "$x" "$y"
        xdo click 1
        deadline=$(e2e_after 3)
        until mapped "$version"; do
            e2e_next "$deadline" || continue 2
        done
        ((attempt == 1)) || e2e_note "the version box opened at click $attempt: ${seen[*]}"
        return 0
    done
    echo "no version box within 3 s of any of 3 clicks on its entry: ${seen[*]}"
    return 1
}
if passes "the menu's version entry opens the version box" version_opened; then
    e2e_events_for 0.3
    shot version-box
    version_focused() { wait_focus 3 "$version" || { echo "the focus is in $(look focus)"; return 1; }; }
    check "the version box opens with the keyboard focus" version_focused
    check "the version box names no hidden window as its owner" transient_sound "$version"
    xdo key Return
    version_closed() {
        local deadline
        deadline=$(e2e_after 3)
        while mapped "$version"; do
            e2e_next "$deadline" || { echo "it is still open 3 s after Return"; return 1; }
        done
    }
    check "Return closes the version box" version_closed
fi

# End, the menu's last entry, by the keyboard. Keys sent the moment the pop-up
# maps can come before its keyboard grab (a player's hand is never that quick):
# a menu that took none is closed and opened again.
for attempt in 1 2 3; do
    menu_open || e2e_fail "a right click on a zombie opens no menu"
    shot end-menu
    xdo key Up Return
    deadline=$(e2e_after 3)
    while [[ -z $GAME_STATUS ]] && e2e_next "$deadline"; do :; done
    [[ -z $GAME_STATUS ]] || break
    e2e_note "the menu took no End within 3 s: once more"
    mapped "$menu" && xdo key Escape
done
[[ -n $GAME_STATUS ]] || e2e_fail "the menu's End ended no game in 3 tries"
((GAME_STATUS == 0)) || e2e_fail "End gave exit status $GAME_STATUS"

((${#failures[@]})) || e2e_note "every check passed on $DESKTOP"
