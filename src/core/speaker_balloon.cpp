#include "core/speaker_balloon.h"

#include <optional>

#include "balloon/balloon.h"
#include "balloon/balloon_centre.h"
#include "balloon/balloon_layout.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "core/game_rules.h"
#include "core/screen.h"
#include "core/strip.h"
#include "platform/moved_together.h"

namespace {

// The balloon lies on the side its speaker walks toward.
tSide SideOf(const tBalloonPlace& place) {
    return place.nFacing == kFacingRight ? tSide::RightOfSpeaker : tSide::LeftOfSpeaker;
}

}  // namespace

void ChooseSpeaker() {
    const std::optional<tSpeech> speech = BeginTurn(ScreenNow());
    if (!speech) {
        return;
    }
    // The balloon's bottom on the speaker's head: the strip's top edge + Depth.
    const double nBottomY = Strip().Top() + speech->nDepth;
    ShowBalloon(speech->sWord, speech->place.nAnchorX, nBottomY, SideOf(speech->place));
}

void PlaceBalloon() {
    if (nSpeaker == -1) {
        return;
    }
    const tBalloonPlace place = BalloonPlaceOf(Zombi[nSpeaker]);
    tBalloonLeft& left = BalloonLeft();
    tBalloonCentre& centre = BalloonCentre();
    tBalloonRight& right = BalloonRight();
    const platform::MovedTogether together;  // no piece is ever seen ahead of the others
    // The same layout as the balloon's showing: in the frame that showed it,
    // nothing moves.
    const tBalloonLefts lefts =
        BalloonLefts(place.nAnchorX, SideOf(place), left.Width(), centre.Width(), right.Width());
    left.SetLeft(lefts.nLeftL);
    centre.SetLeft(lefts.nLeftC);
    right.SetLeft(lefts.nLeftR);
}
