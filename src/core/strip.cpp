#include "core/strip.h"

#include "platform/color.h"
#include "platform/form_slot.h"

tStrip::tStrip() {
    SetCaption("VPQ");
    SetBackColor(platform::RGB(192, 0, 0));
    SetAutoRedraw(true);
    OnMouseDown = [](int32_t nButton, int32_t, double, double) { OpenGameMenu(nButton); };
}

tStrip& Strip() {
    return platform::tFormSlot<tStrip>::Get();
}

bool IsStripLoaded() {
    return platform::tFormSlot<tStrip>::IsLoaded();
}

void UnloadStrip() {
    platform::tFormSlot<tStrip>::Unload();
}

void OpenGameMenu(int32_t nButton) {
    if (nButton != platform::vbRightButton) {
        return;
    }
    Strip().PopupMenu(Strip().menu.mpop);
}
