# Shared by the drivers that answer balloons; sourced after lib.sh. Keeps the
# game's answer box, strip and balloon centre piece as their windows map, waits
# for balloons, reads their word off the screen and the answer field's ink.

# The answer box's text field, in the box's own pixels.
readonly FIELD="18 12 81 13"
# An empty field shows at most its caret; two typed kanji cover far more.
readonly EMPTY_INK=15 TYPED_INK=40

# CENTER_SHOWN_AT: when the balloon was last shown, the watch's microseconds.
box= strip= center= CENTER_SHOWN_AT=0
watch_event() {
    e2e_track
    [[ $EV_KIND == map ]] || return 0
    if e2e_is VPQ $BOX_W $BOX_H; then box=$EV_WIN; fi
    if e2e_is VPQ $STRIP_W $STRIP_H; then strip=$EV_WIN; fi
    if e2e_is CENTER; then
        center=$EV_WIN
        CENTER_SHOWN_AT=$((10#${EV[0]/./}))
    fi
}

# wait_balloon SECONDS: until a balloon is shown.
wait_balloon() {
    local deadline
    deadline=$(e2e_after "$1")
    until [[ -n $center && -n ${WIN_MAPPED[$center]:-} ]]; do
        e2e_next "$deadline" || e2e_fail "no balloon within $1 s"
        watch_event
    done
}

# field_ink: the dark pixels in the answer box's text field now.
field_ink() {
    # shellcheck disable=SC2086
    "$SCREEN_READ" ink "$box" $FIELD || e2e_fail "cannot read the answer box"
}

# wait_field CHECK SECONDS WHAT: until the field's ink passes CHECK (a function).
wait_field() {
    local deadline ink
    deadline=$(e2e_after "$2")
    until ink=$(field_ink) && "$1" "$ink"; do
        e2e_past "$deadline" && e2e_fail "the answer box $3 within $2 s (ink $ink)"
        e2e_events_for 0.05 watch_event
    done
}
shows_text() { (($1 >= TYPED_INK)); }
is_empty() { (($1 <= EMPTY_INK)); }

# read_balloon: the word on the balloon, into WORD.
read_balloon() {
    e2e_read_word "$center" watch_event
    e2e_note "the balloon says $WORD (distance $E2E_WORD_BEST, next $E2E_WORD_NEXT)"
}


# wait_destroyed KILLS HANDLER WHAT: until one more zombie than KILLS was
# destroyed and its burst was seen, unless the speaker stood half beyond a
# screen edge; HANDLER (a function) gets every event meanwhile.
wait_destroyed() {
    local deadline
    deadline=$(e2e_after 3)
    while ((E2E_KILLS == $1)); do
        e2e_next "$deadline" || e2e_fail "$3 destroyed no zombie"
        "$2"
    done
    deadline=$(e2e_after 2)
    while ((E2E_BURSTS < E2E_BURSTS_OWED)); do
        e2e_next "$deadline" || e2e_fail "$3 set off no burst"
        "$2"
    done
}
