/*
 * Takes the typed answer and turns it into game events. The first request for the box sizes, cuts,
 * paints and places it; later requests return it as it stands. Enter checks the text against the
 * speaker's word, and a hit ends the turn through the game rules, hides the balloon and strip, and
 * starts the burst. The timer's handler ends the turn the other way.
 */
#include "core/frm_TextBox.h"

#include <cmath>

#include "balloon/frmC.h"
#include "balloon/frmL.h"
#include "balloon/frmR.h"
#include "balloon/mod_RGN_pop.h"
#include "core/frmKez.h"
#include "core/game_rules.h"
#include "effects/cRGNBarn.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/form_slot.h"
#include "shaping/mod_RGN_Proc.h"

namespace {

using tTextBoxSlot = platform::tFormSlot<tFrmTextBox>;

}  // namespace

tFrmTextBox::tFrmTextBox() {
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

tFrmTextBox& frm_TextBox() {
    if (tTextBoxSlot::IsLoaded()) {
        return tTextBoxSlot::Get();
    }
    tFrmTextBox& box = tTextBoxSlot::Get();
    SizeToShape(kAnswerBoxShape, box);
    ShapeWindow(kAnswerBoxShape, box);
    SetShapePicture(kAnswerBoxShape, box);
    // Centred, with one balloon height between the box and the strip.
    const double nLeft = std::floor((platform::ScreenWidth() - box.Width()) / 2.0);
    // Needs the box's final height, so this comes after SizeToShape.
    const double nTop = frmKez().Top() - box.Height() - frmL().Height();
    box.Move(nLeft, nTop);
    ReturnFocusToAnswerBox = [] {
        if (tTextBoxSlot::IsLoaded()) {
            tTextBoxSlot::Get().Text1.SetFocus();
        }
    };
    return box;
}

bool IsFrmTextBoxLoaded() {
    return tTextBoxSlot::IsLoaded();
}

void UnloadFrmTextBox() {
    // The hook goes first, so no focus request is made through it during the unload.
    ReturnFocusToAnswerBox = nullptr;
    tTextBoxSlot::Unload();
}

void Text1_KeyDown(int32_t nKeyCode, int32_t /*nShift*/) {
    if (nKeyCode != platform::vbKeyReturn) {
        return;
    }
    tFrmTextBox& box = frm_TextBox();
    if (IsRightAnswer(box.Text1.Text())) {
        // IsRightAnswer has ruled out a speaker of -1, which AnswerRight would use as a table
        // index.
        const tBurstPoint burst = AnswerRight();
        frmC().Timer1.SetEnabled(false);
        frmC().Hide();
        frmL().Hide();
        frmR().Hide();
        const tBurstLook& look = kRightAnswerBurst;
        oBarn.RGNBarnInit(burst.nX, frmKez().Top() + burst.nBelowStripTop, look.nCount, look.nColor,
                          look.nSize, look.SAngle, look.EAngle);
        frmKez().Hide();
    }
    // A wrong answer is cleared too, while its countdown runs on.
    box.Text1.SetText("");
}

void Timer1_Timer() {
    // Stopped first, so it cannot fire again for a turn already over.
    frmC().Timer1.SetEnabled(false);
    frmL().Hide();
    frmR().Hide();
    frmC().Hide();
    AnswerTimedOut();
}
