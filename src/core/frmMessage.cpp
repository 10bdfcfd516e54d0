#include "core/frmMessage.h"

#include "balloon/form_slot.h"

tFrmMessage::tFrmMessage() {
    SetCaption("VPQ");
    SetAutoRedraw(true);
}

tFrmMessage& frmMessage() {
    return tFormSlot<tFrmMessage>::Get();
}

void UnloadFrmMessage() {
    tFormSlot<tFrmMessage>::Unload();
}
