#include "core/frm_TextBox.h"

#include <cmath>
#include <string_view>

#include "balloon/form_slot.h"
#include "balloon/frmC.h"
#include "balloon/frmL.h"
#include "balloon/frmR.h"
#include "balloon/mod_RGN_pop.h"
#include "core/frmKez.h"
#include "core/game_state.h"
#include "effects/cRGNBarn.h"
#include "platform/color.h"
#include "platform/display.h"
#include "shaping/mod_RGN_Proc.h"

namespace {

using tTextBoxSlot = tFormSlot<tFrmTextBox>;

constexpr int32_t kAnswerBoxShape = 24;

}  // namespace

tFrmTextBox::tFrmTextBox() {
    SetCaption("VPQ");
    SetBackColor(platform::RGB(255, 0, 0));
    SetAutoRedraw(true);

    Text1.Move(270, 180, 1215, 195);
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
    ReturnFocusToAnswerBox = nullptr;
    tTextBoxSlot::Unload();
}

std::string TrimAnswer(const std::string& sText) {
    constexpr std::string_view kSpace = " ";
    constexpr std::string_view kIdeographicSpace = "\u3000";
    std::string_view sView = sText;
    for (bool bTrimmed = true; bTrimmed;) {
        bTrimmed = false;
        for (std::string_view sBlank : {kSpace, kIdeographicSpace}) {
            if (sView.starts_with(sBlank)) {
                sView.remove_prefix(sBlank.size());
                bTrimmed = true;
            }
            if (sView.ends_with(sBlank)) {
                sView.remove_suffix(sBlank.size());
                bTrimmed = true;
            }
        }
    }
    return std::string(sView);
}

void Text1_KeyDown(int32_t nKeyCode, int32_t /*nShift*/) {
    if (nKeyCode != platform::vbKeyReturn) {
        return;
    }
    tFrmTextBox& box = frm_TextBox();
    if (nSpeaker != -1 && (TrimAnswer(box.Text1.Text()) == sWord || bAnyAnswer)) {
        bAnswered = true;
        frmC().Timer1.SetEnabled(false);
        frmC().Hide();
        frmL().Hide();
        frmR().Hide();
        sWord.clear();
        tZombi& z = Zombi[nSpeaker];
        z.Blast = true;
        nSpeaker = -1;
        // The burst starts at the figure's centre.
        oBarn.RGNBarnInit(z.X + kFigureWidth / 2, frmKez().Top() + (z.Depth + 247.0), 50,
                          platform::RGB(255, 0, 0), -3, 0, 360);
        frmKez().Hide();
    }
    box.Text1.SetText("");
}

void Timer1_Timer() {
    frmC().Timer1.SetEnabled(false);
    nSpeaker = -1;
    frmL().Hide();
    frmR().Hide();
    frmC().Hide();
    nZombiCount = nZombiCount + 1;
    if (nZombiCount > kStartTableBound) {
        // The slot that would join does not exist: the horde has won.
        bGameOver = true;
        return;
    }
    // Seeded at start-up: a random place, Depth 495, two lives.
    Zombi[nZombiCount].Alive = true;
}
