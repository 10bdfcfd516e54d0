#!/usr/bin/env bash
# Japanese input through a real input method, typed as a player types it: fcitx5
# with Mozc, Mozc the default input method and active from the start, in a home
# that has never used it (run through as_player.sh). The balloon's word is read
# off the screen; its reading is typed as romaji key presses and converted with
# as many Spaces as that word needs in a fresh Mozc (mozc_readings.txt); Enter
# commits the conversion and must not answer (the balloon stays, the field keeps
# the word); the next Enter answers and the zombie bursts. Every time the input
# method's window shows, it stands right above the answer field: not at the
# screen's corner, not over the balloons and the strip below the box.
#
# Called on a desktop that was started before any input-method variable was set
# (a window manager started with XMODIFIERS can hang when the input method
# restarts): ime.sh VPQ SHAPE_WATCH SCREEN_READ
source "$(dirname "$0")/../../support/session_lib.sh"
source "$(dirname "$0")/turns_lib.sh"

readonly IM_WINDOW="Fcitx5 Input Window"
# Where the reading shows while it is composed: in the answer field, or, with
# E2E_IME_PREEDIT=window, only in the input method's own window (Wine takes
# text from XIM in its root style: fcitx5 offers no style in which the program
# draws the composition, and Wine's IME passes on only the committed text).
readonly PREEDIT=${E2E_IME_PREEDIT:-field}
readonly ANSWERS=2 MAX_SKIPS=4

# Readings: WORD ROMAJI SPACES, as measured in a fresh Mozc.
declare -A ROMAJI=() SPACES=()
while read -r word romaji spaces; do
    [[ -z $word || $word == \#* ]] && continue
    ROMAJI[$word]=$romaji
    SPACES[$word]=$spaces
done <"$(dirname "$0")/mozc_readings.txt"
((${#ROMAJI[@]} == 448)) || e2e_fail "the readings table has only ${#ROMAJI[@]} words"

# --- the input method, set up as a new user would, and started in this session
command -v fcitx5 >/dev/null || e2e_fail "fcitx5 is not installed"
mkdir -p "$HOME/.config/fcitx5"
cat >"$HOME/.config/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
EOF
cat >"$HOME/.config/fcitx5/config" <<'EOF'
[Behavior]
ActiveByDefault=True
EOF
export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
fcitx5 >"$e2e_scratch/fcitx5.log" 2>&1 &
fcitx_pid=$!
ime_cleanup() {
    kill "$fcitx_pid" 2>/dev/null || true
    wait "$fcitx_pid" 2>/dev/null || true
    e2e_cleanup
}
trap ime_cleanup EXIT
on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q true
}
e2e_until 20 on_bus || { cat "$e2e_scratch/fcitx5.log" >&2; e2e_fail "fcitx5 is not on the session bus"; }
e2e_note "fcitx5 is on the session bus; QT_IM_MODULE=$QT_IM_MODULE"

# --- the input method's window, wherever it stays while the game runs: fcitx5
# resizes and moves it in two steps, and a place it leaves within a few
# milliseconds is never seen.
readonly SETTLED_US=20000
IM_PLACES=() im_place='' im_since=
ime_event() {
    case $EV_KIND in
        map | configure | unmap) ;;
        *) return 0 ;;
    esac
    [[ ${WIN_NAME[$EV_WIN]:-} == "$IM_WINDOW" ]] || return 0
    local now=$((10#${EV[0]/./}))
    [[ -n $im_place ]] && ((now - im_since >= SETTLED_US)) && IM_PLACES+=("$im_place")
    im_place=
    if [[ -n ${WIN_MAPPED[$EV_WIN]:-} ]]; then
        im_place="${WIN_X[$EV_WIN]} ${WIN_Y[$EV_WIN]} ${WIN_W[$EV_WIN]} ${WIN_H[$EV_WIN]}"
        im_since=$now
    fi
}
e2e_on_event() { ime_event; }
# ime_events SECONDS: reads the events of that many seconds (a player's pace).
ime_events() { e2e_events_for "$1"; }

# wait_im_window SECONDS WHAT: until the input method's window shows.
wait_im_window() { e2e_wait "$1" "no input method's window showing $2" im_window_shown; }
im_window_shown() {
    local window
    for window in "${!WIN_NAME[@]}"; do
        [[ ${WIN_NAME[$window]} == "$IM_WINDOW" && -n ${WIN_MAPPED[$window]:-} ]] && return 0
    done
    return 1
}


# choose_easy: 易しい (5 s a balloon) from the menu of the splash, by keyboard.
choose_easy() {
    xdotool mousemove $((WIN_X[$box] + 12)) $((WIN_Y[$box] + 18)) click 3
    e2e_wait 5 "no menu on the splash" menus_shown 1
    xdotool key Down Right  # 難易度, then its submenu, 易しい first
    e2e_wait 5 "no difficulty submenu" menus_shown 2
    xdotool key Return
    e2e_wait 5 "the menus do not close" menus_shown 0
    e2e_note "chose 易しい from the menu"
}
# menus_shown COUNT: that many of the game's menus are shown.
menus_shown() {
    local window shown=0
    for window in "${!WIN_ROLE[@]}"; do
        [[ ${WIN_ROLE[$window]} == menu && -n ${WIN_MAPPED[$window]:-} ]] && shown=$((shown + 1))
    done
    ((shown == $1))
}

# wait_turn_over SECONDS: until the balloon on the screen has gone.
wait_turn_over() { e2e_wait "$1" "the balloon does not go" balloon_gone; }
balloon_gone() { ! e2e_role_shown center; }

# answer_through_ime N: the balloon's word typed, converted, committed and
# answered; false when the balloon timed out before the answer (a word of many
# Spaces on a busy machine), which ends nothing but that turn.
declare -A USED_READINGS=()
answer_through_ime() {
    local romaji=${ROMAJI[$WORD]} spaces=${SPACES[$WORD]} kills=$E2E_KILLS keys=() i
    USED_READINGS[$romaji]=1  # Mozc learns it: the same reading converts otherwise now
    for ((i = 0; i < ${#romaji}; i++)); do
        keys+=("${romaji:i:1}")
    done
    keys=("${keys[@]/-/minus}")
    # The first two keys as a person types them, so the input method's first
    # window stays a while where it opens; the rest faster than anyone types.
    xdotool key --delay 150 "${keys[@]:0:2}"
    ime_events 0.3
    xdotool key --delay 20 "${keys[@]:2}"
    if [[ $PREEDIT == field ]]; then
        wait_field shows_text 3 "does not show the reading $romaji being composed"
    else
        wait_im_window 3 "the reading $romaji being composed"
    fi
    ime_events 0.2
    e2e_shot "preedit-$1"
    local presses=()
    for ((i = 0; i < spaces; i++)); do presses+=(space); done
    xdotool key --delay 60 "${presses[@]}"
    ime_events 0.4
    e2e_shot "candidates-$1"

    xdotool key Return  # commits the conversion
    ime_events 0.5
    ((E2E_KILLS == kills)) || e2e_fail "the Enter that committed $WORD answered"
    if [[ -z ${WIN_MAPPED[$center]:-} ]]; then
        e2e_note "the balloon of $WORD timed out while it was being typed"
        return 1
    fi
    shows_text "$(field_ink)" || e2e_fail "the Enter that committed $WORD emptied the box"

    # A right answer destroys the speaker within a few frames; one given in the
    # last moments of the 5 s may find the balloon timed out first.
    if (($(e2e_now) > WIN_SHOWN_AT[$center] + 4300000)); then
        e2e_note "too late to answer $WORD before its balloon times out"
        return 1
    fi
    xdotool key Return  # answers
    wait_destroyed "$kills" "the committed $WORD ($romaji, $spaces Space)"
    e2e_note "typed $romaji, $spaces Space, Enter, Enter: $WORD destroyed its zombie"
}

box_shown() { [[ -n $box && -n ${WIN_MAPPED[$box]:-} ]]; }
e2e_start
e2e_wait 20 "no answer box" box_shown
choose_easy

answered=0 skips=0
while ((answered < ANSWERS)); do
    wait_balloon 20
    read_balloon
    if [[ -z ${ROMAJI[$WORD]:-} || -n ${USED_READINGS[${ROMAJI[$WORD]}]:-} ]]; then
        ((++skips <= MAX_SKIPS)) || e2e_fail "$skips balloons went unanswered"
        e2e_note "no reading of $WORD that Mozc has not learnt this game: its balloon times out"
        wait_turn_over 8
        continue
    fi
    if answer_through_ime $((answered + 1)); then
        answered=$((answered + 1))
    else
        ((++skips <= MAX_SKIPS)) || e2e_fail "$skips balloons went unanswered"
        wait_turn_over 6
        xdotool key Return  # empties the box, as a player would
    fi
done

# Where the input method's window stayed: right above the field, over the box.
[[ -n $im_place ]] && IM_PLACES+=("$im_place")
read -r _ field_y _ <<<"$FIELD"
readonly FIELD_TOP=$((WIN_Y[$box] + field_y * E2E_SCALE))
((${#IM_PLACES[@]} > 0)) || e2e_fail "the input method's window never showed"
if [[ $PREEDIT != field ]]; then
    # No place of the field reaches the input method through XIM's root style.
    e2e_note "the input method's window stayed at ${IM_PLACES[*]}"
    exit 0
fi
for place in "${IM_PLACES[@]}"; do
    read -r x y w h <<<"$place"
    ((y + h <= FIELD_TOP && y + h >= FIELD_TOP - 20)) ||
        e2e_fail "the input method's window stayed at $w x $h + $x + $y, not right above the field (top $FIELD_TOP)"
    ((x >= WIN_X[$box] && x < WIN_X[$box] + BOX_W)) ||
        e2e_fail "the input method's window stayed at $w x $h + $x + $y, not over the box"
done
e2e_note "the input method's window stayed at ${#IM_PLACES[@]} places, each right above the field"
