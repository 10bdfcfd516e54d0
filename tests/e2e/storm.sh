#!/usr/bin/env bash
# A storm of hostile input at the real game, in the middle of play. Through it and
# after it nothing crashes, the strip keeps walking, and the next word can still
# be read off its balloon, typed and answered.
#
#   storm.sh KIND VPQ SHAPE_WATCH SCREEN_READ SHAPE_DUMP BIND_KEYS
#
# KIND: keys (a thousand keys as fast as the X server takes them, then Enter),
# typing (the same with ten thousand keys: what a long text costs each key),
# paste (100,000 characters pasted into the answer box, then Enter), clicks (left
# clicks on a figure and on the answer box, right clicks piling up on the box,
# menu cycles on figures and on the box, the version box opened again and again).
# With VPQ_STORM_REPORT naming a file, what the storm cost is appended to it, one
# "KIND measure value" a line: the longest and the median gap between the strip's
# outlines from the storm's start until a second after it, and the game's
# resident memory before and after it and at its peak.
kind=$1
shift
source "$(dirname "$0")/../../support/session_lib.sh"
source "$(dirname "$0")/hostile_lib.sh"

# The answer box's ink when its field (FIELD) shows typed text (as typing.sh
# reads it).
readonly TYPED_INK=40

versions=0
declare -A version_open=()
# storm_event: the game never ends, and never shows two version boxes at once.
storm_event() {
    [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) during the $kind storm"
    case $EV_KIND in
        map)
            if [[ ${WIN_ROLE[$EV_WIN]:-} == version ]]; then
                version_open[$EV_WIN]=1
                ((${#version_open[@]} == 1)) || e2e_fail "${#version_open[@]} version boxes open at once"
                versions=$((versions + 1))
            fi
            ;;
        unmap | destroy) unset "version_open[$EV_WIN]" ;;
    esac
}
e2e_on_event() { storm_event; }
# versions_open COUNT: that many version boxes are open.
versions_open() { ((${#version_open[@]} == $1)); }

# wait_new_balloon SECONDS: until a balloon is shown that was not shown before.
wait_new_balloon() {
    balloons_seen=$E2E_BALLOONS
    e2e_wait "$1" "no new balloon" new_balloon_shown
}
new_balloon_shown() { ((E2E_BALLOONS > balloons_seen)) && e2e_role_shown center; }

# The time of the watch's last event: where the storm starts and ends in its log.
last_event_time() { tail -n 1 "$e2e_log" | cut -d' ' -f1; }
resident_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$GAME_PID/status"; }

# A head wholly on the screen, in root pixels (the figures walk: read it anew).
head_point() {
    local point
    point=$(e2e_head "$strip")
    [[ -n $point ]] && echo "$point"
}

# escape_menu WINDOW: Escape closes that menu within 3 s.
escape_menu() {
    xdotool key Escape
    e2e_wait 3 "Escape does not close the menu" window_hidden "$1"
}
window_hidden() { [[ -z ${WIN_MAPPED[$1]:-} ]]; }

# menu_cycle X Y [SECONDS]: a right click there opens the menu within SECONDS
# (1: a figure walks off the spot), Escape closes it again.
menu_cycle() {
    local shown=$E2E_MENUS_SHOWN
    xdotool mousemove "$1" "$2" click 3
    if ! e2e_until "${3:-1}" e2e_menu_since "$shown"; then
        xdotool key Escape  # a figure walked off the spot: the desktop's own menu opened
        return 1
    fi
    escape_menu "$menu"
}

# storm_keys [COUNT]: COUNT letter keys (a thousand), then Enter.
storm_keys() {
    local keys=() i
    for ((i = 0; i < ${1:-1000}; i++)); do keys+=(a); done
    xdotool key --delay 0 "${keys[@]}"
    xdotool key Return
}

storm_typing() { storm_keys 10000; }

storm_paste() {
    local book=$e2e_scratch/book.txt
    for ((i = 0; i < 1000; i++)); do printf '鬼%.0s' {1..100}; done >"$book"
    command -v xclip >/dev/null || e2e_fail "xclip is not installed"
    # xclip stays to hand the text over, until the display goes away.
    xclip -selection clipboard -i "$book" </dev/null >/dev/null 2>&1
    xdotool key ctrl+v
    e2e_wait 5 "no paste showing in the answer box" paste_shown
    xdotool key Return
}
paste_shown() {
    local field ink
    read -ra field <<<"$FIELD"
    ink=$("$SCREEN_READ" ink "$box" "${field[@]}") && ((ink >= TYPED_INK))
}

# close_open_menus: Escape closes every menu of the game's on the screen.
close_open_menus() {
    local window
    for window in "${!WIN_ROLE[@]}"; do
        [[ ${WIN_ROLE[$window]} == menu && -n ${WIN_MAPPED[$window]:-} ]] || continue
        e2e_note "a menu of the pile is still open: Escape"
        escape_menu "$window"
    done
}

storm_clicks() {
    local x y bx by i
    read -r bx by < <(e2e_box_point "$box") || e2e_fail "the answer box has no point outside its field"
    read -r x y < <(head_point) || e2e_fail "no head wholly on the screen"
    xdotool mousemove "$x" "$y" click --repeat 300 --delay 1 1
    xdotool mousemove "$bx" "$by" click --repeat 300 --delay 1 1
    for ((i = 0; i < 15; i++)); do
        if ! read -r x y < <(head_point) || ! menu_cycle "$x" "$y"; then
            e2e_note "cycle $i: no menu on a figure"
        fi
        menu_cycle "$bx" "$by" 5 || e2e_fail "a right click on the answer box opened no menu within 5 s"
    done
    # The version box, asked for again and again: one at a time.
    for ((i = 0; i < 5; i++)); do
        e2e_open_menu "$box"
        xdotool key Up Up Return
        e2e_wait 3 "no version box from the menu's version entry" versions_open 1
    done
    # Its OK button is the default; the answer box may hold the keyboard.
    xdotool windowactivate --sync "${!version_open[@]}" key Return 2>/dev/null || true
    e2e_wait 3 "OK does not close the version box" versions_open 0
    # Right clicks pile up on the open menu (the pointer stays on its corner).
    xdotool mousemove "$bx" "$by" click --repeat 100 --delay 5 3
    xdotool key Escape Escape
    e2e_events_for 0.3
    # A loaded game may read the last clicks of the pile after the Escapes went
    # by (to the answer box, before a menu held the keyboard): the menu they
    # opened stays open, and a right press on it opens none. It is closed first.
    close_open_menus
    # After it a right click as a hand gives it still opens the menu.
    local shown=$E2E_MENUS_SHOWN
    xdotool mousedown 3
    e2e_wait 3 "no menu after the pile of right clicks" e2e_menu_since "$shown"
    xdotool mouseup 3
    escape_menu "$menu"
    # The answer box takes the keyboard again.
    read -r fx fy fw fh <<<"$FIELD"
    xdotool mousemove $((WIN_X[$box] + (fx + fw / 2) * E2E_SCALE)) $((WIN_Y[$box] + (fy + fh / 2) * E2E_SCALE)) click 1
}

game_windows_known() { [[ -n $box && -n $strip && -n $center ]]; }
e2e_start
e2e_wait 20 "no answer box, strip and balloon" game_windows_known
e2e_events_for 1
rss_before=$(resident_kb VmRSS)

e2e_note "the $kind storm"
storm_start=$(last_event_time)
began=$(e2e_now)
"storm_$kind"
took_ms=$((($(e2e_now) - began) / 1000))
e2e_events_for 0.1
storm_end=$(last_event_time)
e2e_note "the $kind storm took $took_ms ms"

# The strip walks on: its outline keeps changing frame after frame.
strip_walked() { (($(awk -v s="$strip" -v t="$storm_end" '$2 == "shape" && $3 == s && $1 > t' "$e2e_log" | wc -l) >= 5)); }
e2e_wait 3 "no walk of the strip after the $kind storm" strip_walked
e2e_events_for 1
rss_after=$(resident_kb VmRSS) rss_peak=$(resident_kb VmHWM)

# The next word still counts: a fresh balloon, its word typed as a player
# would. The judge says how the balloon's turn ended: one that ran out of time
# before the word was in is void, and the next balloon is answered instead.
answered=
for ((voids = 0; voids < 3; voids++)); do
    wait_new_balloon 20
    e2e_read_word "$center"
    typed_on=$E2E_BALLOONS
    word_keys=$("$BIND_KEYS" "$WORD") || e2e_fail "cannot bind keys for $WORD"
    # shellcheck disable=SC2086  # one key a word
    xdotool key --delay 20 $word_keys Return
    e2e_wait 10 "no end of balloon $typed_on's turn after \"$WORD\" was typed" e2e_turn_settled "$typed_on"
    if [[ $(e2e_turn_end "$typed_on") == answered ]]; then
        answered=$WORD
        break
    fi
    e2e_note "balloon $typed_on ran out of time before \"$WORD\" was in: the turn is void"
done
[[ -n $answered ]] || e2e_fail "each of $voids balloons after the $kind storm ran out of time before its answer"
e2e_note "after the $kind storm \"$answered\" destroyed its zombie;" \
    "resident memory $rss_before → $rss_after kB (peak $rss_peak kB)"

if [[ -n ${VPQ_STORM_REPORT:-} ]]; then
    gaps=$(awk -v s="$strip" -v from="$storm_start" -v to="$storm_end" '
        $2 == "shape" && $3 == s && $1 >= from && $1 <= to + 1 {
            if (n++) printf "%.0f\n", ($1 - last) * 1000
            last = $1
        }' "$e2e_log" | sort -n)
    count=$(grep -c . <<<"$gaps" || true)
    {
        echo "$kind longest_gap_ms $(tail -n 1 <<<"$gaps")"
        echo "$kind median_gap_ms $(sed -n "$(((count + 1) / 2))p" <<<"$gaps")"
        echo "$kind storm_ms $took_ms"
        echo "$kind rss_before_kb $rss_before"
        echo "$kind rss_after_kb $rss_after"
        echo "$kind rss_peak_kb $rss_peak"
    } >>"$VPQ_STORM_REPORT"
fi
