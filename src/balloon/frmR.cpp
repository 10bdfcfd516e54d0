/*
 * Starts the right end piece with the plain picture 1; for either known side ShowBalloon replaces
 * picture, width and height.
 */
#include "balloon/frmR.h"

#include "balloon/pop_pictures.h"
#include "platform/form_slot.h"

tFrmR::tFrmR() {
    SetCaption("RIGHT");
    SetPicture(PopPicture(1));
    SetWidth(1560);
    SetHeight(210);
}

tFrmR& frmR() {
    return platform::tFormSlot<tFrmR>::Get();
}

void UnloadFrmR() {
    platform::tFormSlot<tFrmR>::Unload();
}
