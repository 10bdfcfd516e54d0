# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# Each new balloon leaves the keyboard focus in the answer box: Enter answers
# it. Its burst is looked at when the last one's speaker stood at the stage's
# edge.
e2e_check "Enter on a new balloon destroys its speaker" answered_turn
if e2e_passed && [[ -z ${burst_checked:-} ]]; then
    check_burst
fi
