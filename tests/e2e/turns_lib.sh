# shellcheck shell=bash disable=SC2034,SC2154  # sets what its drivers read, reads session_lib.sh
# Shared by the drivers that answer balloons; sourced after session_lib.sh. Waits for
# balloons, reads their word off the screen and the answer field's ink (FIELD,
# in the box's own pixels, comes from the game's sizes).

# An empty field shows at most its caret; two typed kanji cover far more.
readonly EMPTY_INK=15 TYPED_INK=40

# wait_balloon SECONDS: until a balloon is shown.
wait_balloon() { e2e_wait "$1" "no balloon" e2e_role_shown center; }

# field_ink: the dark pixels in the answer box's text field now.
field_ink() {
    # shellcheck disable=SC2086
    "$SCREEN_READ" ink "$box" $FIELD || e2e_fail "cannot read the answer box"
}

# wait_field CHECK SECONDS WHAT: until the field's ink passes CHECK (a function).
wait_field() {
    e2e_until "$2" field_passes "$1" || e2e_fail "the answer box $3 within $2 s (ink $FIELD_INK)"
}
field_passes() {
    FIELD_INK=$(field_ink)
    "$1" "$FIELD_INK"
}
shows_text() { (($1 >= TYPED_INK)); }
is_empty() { (($1 <= EMPTY_INK)); }

# type_word WORD: real key presses, one a character, into the focused window.
type_word() {
    local keys
    keys=$("$BIND_KEYS" "$1") || e2e_fail "cannot bind keys for $1"
    # shellcheck disable=SC2086
    xdotool key --delay 30 $keys
    wait_field shows_text 3 "does not show the typed \"$1\""
}

# read_balloon: the word on the balloon, into WORD.
read_balloon() {
    e2e_read_word "$center"
    e2e_note "the balloon says $WORD (distance $E2E_WORD_BEST, next $E2E_WORD_NEXT)"
}

# wait_destroyed KILLS WHAT: until one more zombie than KILLS was destroyed and
# its burst was seen, unless the speaker stood half beyond a screen edge.
wait_destroyed() {
    destroyed_before=$1
    e2e_wait 3 "no zombie destroyed by $2" zombie_destroyed
    e2e_wait 2 "no burst set off by $2" bursts_seen
}
zombie_destroyed() { ((E2E_KILLS > destroyed_before)); }
bursts_seen() { ((E2E_BURSTS >= E2E_BURSTS_OWED)); }
