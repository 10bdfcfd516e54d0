/*
 * Builds the strip's window with its menu and ties clicks to the menu commands. The window lives
 * in a form slot that creates it at first request, and one popup function serves both the strip
 * and the answer box.
 */
#include "core/frmKez.h"

#include "balloon/frmC.h"
#include "core/menu_commands.h"
#include "platform/color.h"
#include "platform/form_slot.h"

tFrmKez::tFrmKez() {
    SetCaption("VPQ");
    SetBackColor(platform::RGB(192, 0, 0));
    SetAutoRedraw(true);
    mpop.SetVisible(false);
    mlev[kStartDifficulty].SetChecked(true);
    for (int32_t nIndex = 0; nIndex < 3; ++nIndex) {
        // Captured by value, since the loop variable is gone when a click arrives.
        mlev[nIndex].OnClick = [nIndex] { mlev_Click(nIndex); };
    }
    mver.OnClick = mver_Click;
    mend.OnClick = mend_Click;
    OnMouseDown = [](int32_t nButton, int32_t, double, double) { OpenGameMenu(nButton); };
}

tFrmKez& frmKez() {
    return platform::tFormSlot<tFrmKez>::Get();
}

bool IsFrmKezLoaded() {
    return platform::tFormSlot<tFrmKez>::IsLoaded();
}

void UnloadFrmKez() {
    platform::tFormSlot<tFrmKez>::Unload();
}

void OpenGameMenu(int32_t nButton) {
    if (nButton != platform::vbRightButton) {
        return;
    }
    frmKez().PopupMenu(frmKez().mpop);
}
