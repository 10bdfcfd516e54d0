#include "core/strip.h"

#include "balloon/balloon_centre.h"
#include "core/menu.h"
#include "platform/color.h"
#include "platform/form_slot.h"

tStrip::tStrip() {
    SetCaption("VPQ");
    SetBackColor(platform::RGB(192, 0, 0));
    SetAutoRedraw(true);
    mpop.SetVisible(false);
    mlev[kStartDifficulty].SetChecked(true);
    for (int32_t nIndex = 0; nIndex < 3; ++nIndex) {
        mlev[nIndex].OnClick = [nIndex] { mlev_Click(nIndex); };
    }
    mver.OnClick = mver_Click;
    mend.OnClick = mend_Click;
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
    Strip().PopupMenu(Strip().mpop);
}
