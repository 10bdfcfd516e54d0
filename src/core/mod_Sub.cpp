#include "core/mod_Sub.h"

#include "balloon/balloon_layout.h"
#include "balloon/frmC.h"
#include "balloon/frmL.h"
#include "balloon/frmR.h"
#include "core/game_rules.h"
#include "platform/moved_together.h"
#include "platform/taskbar.h"

int32_t GetTaskbarTop() {
    return platform::TaskbarTopTwips();
}

void PlaceBalloon() {
    if (nSpeaker == -1) {
        return;
    }
    const tBalloonPlace place = BalloonPlaceOf(Zombi[nSpeaker]);
    tFrmL& left = frmL();
    tFrmC& centre = frmC();
    tFrmR& right = frmR();
    const platform::MovedTogether together;  // no piece is ever seen ahead of the others
    // The same layout as the balloon's showing: in the frame that showed it,
    // nothing moves.
    const tBalloonLefts lefts =
        BalloonLefts(place.nAnchorX, place.nSide, left.Width(), centre.Width(), right.Width());
    left.SetLeft(lefts.nLeftL);
    centre.SetLeft(lefts.nLeftC);
    right.SetLeft(lefts.nLeftR);
}
