/*
 * Loads the right end piece on demand, dressed with picture 1.
 */
#include "balloon/balloon_right.h"

#include "balloon/pop_pictures.h"
#include "platform/form_slot.h"

tBalloonRight::tBalloonRight() {
    SetCaption("RIGHT");
    SetPicture(PopPicture(1));
    // Holds until DressPiece makes it 105 or 120 wide and 270 high.
    SetWidth(1560);
    SetHeight(210);
}

tBalloonRight& BalloonRight() {
    return platform::tFormSlot<tBalloonRight>::Get();
}

void UnloadBalloonRight() {
    platform::tFormSlot<tBalloonRight>::Unload();
}
