/*
 * Gives the centre piece its design state and keeps its one instance in a form slot; ShowBalloon
 * later sets the size to fit the word and starts the timer.
 */
#include "balloon/frmC.h"

#include "balloon/pop_pictures.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/form_slot.h"

tFrmC::tFrmC() : Picture1{PopPicture(0), PopPicture(1), PopPicture(2), PopPicture(3)} {
    SetCaption("CENTER");
    SetBackColor(platform::RGB(255, 255, 255));
    SetForeColor(platform::RGB(0, 0, 0));
    SetAutoRedraw(true);
    SetFont(platform::Font{.sName = "ＭＳ Ｐゴシック", .nSize = 8.25, .nCharset = 128});
    SetWidth(5640);
    SetHeight(600);
    // Index 1 gives 3500 ms. A reload after UnloadFrmC comes back to this value, whatever interval
    // was set before.
    Timer1.SetInterval(kDifficultyIntervals[kStartDifficulty]);
    Timer1.SetEnabled(false);
}

tFrmC& frmC() {
    return platform::tFormSlot<tFrmC>::Get();
}

void UnloadFrmC() {
    platform::tFormSlot<tFrmC>::Unload();
}
