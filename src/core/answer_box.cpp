#include "core/answer_box.h"

#include <cmath>
#include <optional>

#include "balloon/balloon.h"
#include "balloon/balloon_centre.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "core/game_rules.h"
#include "core/strip.h"
#include "effects/burst.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/form_slot.h"
#include "shaping/shaping_ops.h"

namespace {

using tTextBoxSlot = platform::tFormSlot<tAnswerBox>;

}  // namespace

tAnswerBox::tAnswerBox() {
    SetCaption("VPQ");
    SetBackColor(platform::RGB(255, 0, 0));
    SetAutoRedraw(true);

    Text1.Move(kAnswerFieldTwips.nLeft, kAnswerFieldTwips.nTop, kAnswerFieldTwips.nWidth,
               kAnswerFieldTwips.nHeight);
    Text1.SetFont({"ＭＳ Ｐゴシック", 9.75, false, 128});
    Text1.SetHideSelection(false);
    Text1.SetMaxLength(kAnswerMaxLength);
    Text1.SetText("回答");
    Text1.OnKeyDown = Text1_KeyDown;

    // A right click on the splash (not on the text box) opens the strip's menu.
    OnMouseDown = [](int32_t nButton, int32_t, double, double) { OpenGameMenu(nButton); };
}

tAnswerBox& AnswerBox() {
    if (tTextBoxSlot::IsLoaded()) {
        return tTextBoxSlot::Get();
    }
    tAnswerBox& box = tTextBoxSlot::Get();
    SizeToShape(kAnswerBoxShape, box);
    ShapeWindow(kAnswerBoxShape, box);
    SetShapePicture(kAnswerBoxShape, box);
    // Centred, with one balloon height between the box and the strip.
    const double nLeft = std::floor((platform::ScreenWidth() - box.Width()) / 2.0);
    const double nTop = Strip().Top() - box.Height() - BalloonLeft().Height();
    box.Move(nLeft, nTop);
    ReturnFocusToAnswerBox = [] {
        if (tTextBoxSlot::IsLoaded()) {
            tTextBoxSlot::Get().Text1.SetFocus();
        }
    };
    return box;
}

bool IsAnswerBoxLoaded() {
    return tTextBoxSlot::IsLoaded();
}

void UnloadAnswerBox() {
    ReturnFocusToAnswerBox = nullptr;
    tTextBoxSlot::Unload();
}

void Text1_KeyDown(int32_t nKeyCode, int32_t /*nShift*/) {
    if (nKeyCode != platform::vbKeyReturn) {
        return;
    }
    tAnswerBox& box = AnswerBox();
    if (const std::optional<tBurstPoint> burst = AnswerEntered(box.Text1.Text())) {
        BalloonCentre().Timer1.SetEnabled(false);
        BalloonCentre().Hide();
        BalloonLeft().Hide();
        BalloonRight().Hide();
        const tBurstLook& look = kRightAnswerBurst;
        oBurst.RGNBarnInit(burst->nX, Strip().Top() + burst->nBelowStripTop, look.nCount,
                           look.nColor, look.nSize, look.SAngle, look.EAngle);
        Strip().Hide();
    }
    box.Text1.SetText("");
}

void Timer1_Timer() {
    BalloonCentre().Timer1.SetEnabled(false);
    BalloonLeft().Hide();
    BalloonRight().Hide();
    BalloonCentre().Hide();
    // Neither outcome has more to show at once: a slot that joined climbs out in
    // the next frames, and a lost game goes to its end at the play loop's next
    // check. Every outcome is named, so a new one cannot pass unseen.
    switch (AnswerTimedOut()) {
        case tTimeout::ZombieJoined:
        case tTimeout::GameLost:
            break;
    }
}
