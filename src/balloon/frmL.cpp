/*
 * Starts the left end piece with the tailed picture 0; for either known side ShowBalloon replaces
 * picture, width and height.
 */
#include "balloon/frmL.h"

#include "balloon/pop_pictures.h"
#include "platform/form_slot.h"

tFrmL::tFrmL() {
    SetCaption("LEFT");
    SetPicture(PopPicture(0));
    SetWidth(1560);
    SetHeight(300);
}

tFrmL& frmL() {
    return platform::tFormSlot<tFrmL>::Get();
}

void UnloadFrmL() {
    platform::tFormSlot<tFrmL>::Unload();
}
