/*
 * Keeps the single end message in a form slot; once unloaded, the next fetch creates it anew.
 */
#include "core/end_message.h"

#include "platform/form_slot.h"

tEndMessage::tEndMessage() {
    SetCaption("VPQ");
    SetAutoRedraw(true);
}

tEndMessage& EndMessage() {
    return platform::tFormSlot<tEndMessage>::Get();
}

void UnloadEndMessage() {
    platform::tFormSlot<tEndMessage>::Unload();
}
