#!/usr/bin/env bash
# How long the horde vanishes from the screen at a right answer (run it under
# tests/desktop/run-desktop.sh):
#
#   blink.sh VPQ SHAPE_WATCH - SHAPE_DUMP - BLINK_WATCH OUT PREFIX [ANSWERS]
#
# (the dashes stand for the end-to-end tools it does not need).
#
# Any-answer play; a balloon is answered only while at least two zombies stand
# in the strip (one answered alone explodes and leaves the strip empty, as the
# game means it to), else left to time out, so the horde grows. For each of
# ANSWERS (default 5) right answers, the screen's own pixels of the strip are
# read for a second from just before Enter: the longest stretch without a pixel
# of the strip's colour. Writes "PREFIX_blink_ms WORST" and
# "PREFIX_blink_all_ms A,B,..." to OUT.
set -euo pipefail
# shellcheck source=support/session_lib.sh
source "$(dirname "$0")/../support/session_lib.sh"
readonly BLINK_WATCH=$6 OUT=$7 PREFIX=$8 ANSWERS=${9:-5}
readonly STRIP_COLOUR=C00000

e2e_start x
strip=''
deadline=$(e2e_after 20)
until [[ -n $strip ]]; do
    e2e_next "$deadline" || e2e_fail "no strip within 20 s"
    if [[ $EV_KIND == map ]] && [[ ${WIN_ROLE[$EV_WIN]:-} == strip ]]; then strip=$EV_WIN; fi
done
blinks=()
deadline=$(e2e_after 150)
while ((${#blinks[@]} < ANSWERS)); do
    e2e_next "$deadline" || e2e_fail "only ${#blinks[@]} of $ANSWERS answers with two zombies standing in 150 s"
    if [[ $EV_KIND != map ]] || ! [[ ${WIN_ROLE[$EV_WIN]:-} == centre ]]; then continue; fi
    (($(e2e_heads "$strip") >= 2)) || continue
    watch_out=$("$BLINK_WATCH" "$E2E_STAGE_X" "$STRIP_TOP" "$STRIP_W" "$STRIP_H" "$STRIP_COLOUR" 1000 &
        sleep 0.05
        xdotool key Return
        wait)
    read -r _ gone _ first _ <<<"$watch_out"
    e2e_note "answer $((${#blinks[@]} + 1)): the horde gone for $gone ms (from $first ms)"
    blinks+=("$gone")
done
e2e_stop
hidden=$(awk -v w="$strip" '$2 == "shape" && $3 == w && ($5 + $7 <= 0 || $6 + $8 <= 0)' "$e2e_log" | wc -l)
unmapped=$(awk -v w="$strip" '$2 == "unmap" && $3 == w' "$e2e_log" | wc -l)
((hidden + unmapped >= ANSWERS)) || e2e_fail "the strip was hidden $((hidden + unmapped)) times for $ANSWERS answers"
{
    echo "${PREFIX}_blink_ms $(printf '%s\n' "${blinks[@]}" | sort -n | tail -n1)"
    echo "${PREFIX}_blink_all_ms $(IFS=,; echo "${blinks[*]}")"
} >>"$OUT"
