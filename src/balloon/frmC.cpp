#include "balloon/frmC.h"

#include "balloon/form_slot.h"
#include "balloon/pop_pictures.h"
#include "platform/color.h"
#include "platform/font.h"

tFrmC::tFrmC() : Picture1{PopPicture(0), PopPicture(1), PopPicture(2), PopPicture(3)} {
    SetCaption("CENTER");
    SetBackColor(platform::RGB(255, 255, 255));
    SetForeColor(platform::RGB(0, 0, 0));
    SetAutoRedraw(true);
    SetFont(platform::Font{.sName = "ＭＳ Ｐゴシック", .nSize = 8.25, .nCharset = 128});
    SetWidth(5640);
    SetHeight(600);
    Timer1.SetInterval(3500);
    Timer1.SetEnabled(false);
}

tFrmC& frmC() {
    return tFormSlot<tFrmC>::Get();
}

void UnloadFrmC() {
    tFormSlot<tFrmC>::Unload();
}
