/*
 * Builds the centre strip on first use and keeps one instance, whose pictures, lines and timer go
 * when it is unloaded.
 */
#include "balloon/balloon_centre.h"

#include "balloon/pop_pictures.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/form_slot.h"

tBalloonCentre::tBalloonCentre()
    : Picture1{PopPicture(0), PopPicture(1), PopPicture(2), PopPicture(3)} {
    SetCaption("CENTER");
    SetBackColor(platform::RGB(255, 255, 255));
    SetForeColor(platform::RGB(0, 0, 0));
    SetAutoRedraw(true);
    // ShowBalloon sizes the strip to the word's measured width, so a different font changes every
    // balloon's width.
    SetFont(platform::Font{.sName = "ＭＳ Ｐゴシック", .nSize = 8.25, .nCharset = 128});
    SetWidth(5640);
    SetHeight(600);
    Timer1.SetEnabled(false);
}

tBalloonCentre& BalloonCentre() {
    return platform::tFormSlot<tBalloonCentre>::Get();
}

void UnloadBalloonCentre() {
    platform::tFormSlot<tBalloonCentre>::Unload();
}
