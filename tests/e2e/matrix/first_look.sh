# shellcheck shell=bash disable=SC2004,SC2034,SC2154
# The game starts, and its first windows lie where they belong, with their
# pictures' outlines and pixels enlarged by the scale:
#   - the strip on the primary monitor's taskbar, as wide as that monitor, its
#     figures whole blocks of the scale standing on its bottom row;
#   - the answer box centred on the stage, the balloon's pieces side by side;
#   - no window maximized, asking for attention, or pointing at a window that
#     is never shown.
e2e_start x
e2e_wait 30 "no answer box, strip and balloon" game_shown

e2e_check "the strip lies on the primary monitor's taskbar, as wide as the monitor" judged strip_on_taskbar
e2e_check "the strip's outline is whole figures in ${S}x$S blocks, standing on the taskbar's edge or rising from it" \
    look strip "$strip" "$S"
e2e_check "the answer box is the game's $((BOX_W / S)) x $((BOX_H / S)) pixels, enlarged $S times, centred on the stage" \
    judged box_centred
e2e_check "the answer box's outline is its picture's" look outline "$box" box "$S"
e2e_check --within 1 "the answer box shows its picture around the text field" \
    look picture "$box" box "$S" "${AROUND_FIELD[@]}"
for piece in left right; do
    e2e_check --within 1 "the balloon's $piece piece has its picture's outline" piece_looks outline $piece
    e2e_check --within 1 "the balloon's $piece piece shows its picture" piece_looks picture $piece
done
shot first-balloon
# The pieces move one after another as the speaker walks, a frame apart from
# the next move: the judge reads the three at one moment, the server held
# still, until a read finds them in a row (a read may fall between the moves
# of one frame).
e2e_check --within 3 "the balloon's pieces lie side by side, the ends 18 and the middle 15 of the game's pixels high" \
    judged balloon_in_row
e2e_check "the answer box is in no taskbar or pager" not_in_taskbar "$box"
for win in "$box" "$strip" "$center"; do
    e2e_check "the $(label "$win") is neither maximized nor asking for attention" state_clean "$win"
    e2e_check "the $(label "$win") names no hidden window as its owner" transient_sound "$win"
done
