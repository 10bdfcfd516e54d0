#include "balloon/frmL.h"

#include "balloon/form_slot.h"
#include "balloon/pop_pictures.h"

tFrmL::tFrmL() {
    SetCaption("LEFT");
    SetPicture(PopPicture(0));
    SetWidth(1560);
    SetHeight(300);
}

tFrmL& frmL() {
    return tFormSlot<tFrmL>::Get();
}

void UnloadFrmL() {
    tFormSlot<tFrmL>::Unload();
}
