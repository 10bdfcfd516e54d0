# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# Once the version box has closed, the next balloon gives the answer box the
# keyboard again: the keys typed then reach it without any click, and Enter
# destroys the speaker.
e2e_check "after the version box, a new balloon gives the answer box the keyboard, and Enter destroys the speaker" \
    answered_turn keyboard_in_box
