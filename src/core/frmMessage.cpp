/*
 * Sets up the end message's window and keeps its one instance in a form slot.
 */
#include "core/frmMessage.h"

#include "platform/form_slot.h"

tFrmMessage::tFrmMessage() {
    SetCaption("VPQ");
    SetAutoRedraw(true);
}

tFrmMessage& frmMessage() {
    return platform::tFormSlot<tFrmMessage>::Get();
}

void UnloadFrmMessage() {
    platform::tFormSlot<tFrmMessage>::Unload();
}
