#include "core/speaker_balloon.h"

#include "balloon/balloon_centre.h"
#include "balloon/balloon_layout.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "core/game_rules.h"
#include "platform/moved_together.h"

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
        BalloonLefts(place.nAnchorX, place.nSide, left.Width(), centre.Width(), right.Width());
    left.SetLeft(lefts.nLeftL);
    centre.SetLeft(lefts.nLeftC);
    right.SetLeft(lefts.nLeftR);
}
