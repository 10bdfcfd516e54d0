# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# Once the version box has closed, the answer box has the keyboard again: the
# keys typed on the next balloon reach it without any click, and Enter destroys
# the speaker.
e2e_check "after the version box, keys typed without a click reach the answer box and Enter destroys the speaker" \
    answered_turn
