/*
 * Loads the left end piece with picture 0; ShowBalloon swaps in picture 2 for a balloon left of
 * its speaker.
 */
#include "balloon/balloon_left.h"

#include "balloon/pop_pictures.h"
#include "platform/form_slot.h"

tBalloonLeft::tBalloonLeft() {
    SetCaption("LEFT");
    SetPicture(PopPicture(0));
    SetWidth(1560);
    SetHeight(300);
}

tBalloonLeft& BalloonLeft() {
    return platform::tFormSlot<tBalloonLeft>::Get();
}

void UnloadBalloonLeft() {
    platform::tFormSlot<tBalloonLeft>::Unload();
}
