#include "balloon/frmR.h"

#include "balloon/form_slot.h"
#include "balloon/pop_pictures.h"

tFrmR::tFrmR() {
    SetCaption("RIGHT");
    SetPicture(PopPicture(1));
    SetWidth(1560);
    SetHeight(210);
}

tFrmR& frmR() {
    return tFormSlot<tFrmR>::Get();
}

void UnloadFrmR() {
    tFormSlot<tFrmR>::Unload();
}
