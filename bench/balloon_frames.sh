#!/usr/bin/env bash
# Whether a balloon moves as one (run it under tests/desktop/run-desktop.sh):
#
#   balloon_frames.sh VPQ SHAPE_WATCH - - - BALLOON_FRAMES OUT PREFIX
#
# (the dashes stand for the end-to-end tools it does not need). 300 frames of
# the screen's own pixels where balloons show, read while they step with their
# speakers: how many of them are torn (a piece missing, an outline notched where
# two pieces meet, the word doubled). Any-answer play; each balloon is read from
# its first instant on the screen, 100 frames 15 ms apart (well inside its
# timeout), then answered. Writes "PREFIX_balloon_frames N", "PREFIX_torn_frames
# T", "PREFIX_torn_in_a_row L" (the longest tear, in frames) and
# "PREFIX_whole_after_ms WORST" (how long the slowest balloon took from its
# first piece on the screen to its whole picture) to OUT.
set -euo pipefail
# shellcheck source=support/session_lib.sh
source "$(dirname "$0")/../support/session_lib.sh"
readonly BALLOON_FRAMES=$6 OUT=$7 PREFIX=$8 WANTED=300 PER_BALLOON=100

# The rows of every balloon: those on the strip's top edge and the first one,
# which sits two of the game's pixels higher.
readonly band_h=$((PIECE_H + 2 * E2E_SCALE))
readonly band_top=$((STRIP_TOP - band_h))

e2e_start x
read_frames=0 torn=0 slowest=0 longest=0 balloon=0
frames_out=$e2e_scratch/frames.out
deadline=$(e2e_after 240)
while ((read_frames < WANTED)); do
    "$BALLOON_FRAMES" "$band_top" "$band_h" "$(e2e_min $PER_BALLOON $((WANTED - read_frames)))" 15 60000 \
        >"$frames_out" &
    frames_pid=$!
    while kill -0 "$frames_pid" 2>/dev/null; do
        e2e_past "$deadline" && e2e_fail "only $read_frames balloon frames read in 240 s"
        e2e_next "$(e2e_min "$deadline" "$(e2e_after 0.1)")" || true
        [[ -z $GAME_STATUS ]] || e2e_fail "the game ended (status $GAME_STATUS) after $read_frames frames"
    done
    wait "$frames_pid" || e2e_fail "no balloon was read ($read_frames frames so far)"
    read -r _ frames _ torn_here _ longest_here _ width _ height _ edge _ whole_after <"$frames_out"
    ((E2E_TIMEOUTS == 0)) || e2e_fail "a balloon timed out while it was read"
    balloon=$((balloon + 1))
    if ((edge)); then
        e2e_note "balloon $balloon touched the screen's side: not counted"
    else
        expected=$((WIN_W[$left] + WIN_W[$center] + WIN_W[$right]))
        # The pieces' top row is cut away.
        [[ "$width $height" == "$expected $((PIECE_H - E2E_SCALE))" ]] ||
            e2e_fail "balloon $balloon showed $width x $height pixels, not its pieces' $expected x $((PIECE_H - E2E_SCALE))"
        e2e_note "balloon $balloon: $torn_here of $frames frames torn ($longest_here in a row)," \
            "whole after $whole_after ms"
        read_frames=$((read_frames + frames)) torn=$((torn + torn_here))
        ((longest_here > longest)) && longest=$longest_here
        slowest=$(awk -v a="$slowest" -v b="$whole_after" 'BEGIN { print (a < 0 || b < 0 || b > a) ? (a < 0 ? a : b) : a }')
    fi
    xdotool key Return
done
e2e_stop
e2e_note "$torn of $read_frames balloon frames torn"
{
    echo "${PREFIX}_balloon_frames $read_frames"
    echo "${PREFIX}_torn_frames $torn"
    echo "${PREFIX}_torn_in_a_row $longest"
    echo "${PREFIX}_whole_after_ms $slowest"
} >>"$OUT"
