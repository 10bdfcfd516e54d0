/*
 * Plays the ending: the question forms go first, then bWin picks one of two sequences, and both
 * lead into the same closing loop. The win sequence sets bQuit, so that loop ends before its first
 * pass. The defeat sequence leaves bQuit alone and enlarges the zombie table, which the loop then
 * keeps moving.
 */
#include "core/end_of_game.h"

#include "core/frmKez.h"
#include "core/frmMessage.h"
#include "core/game_forms.h"
#include "core/game_state.h"
#include "core/mod_Zombi.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/tolerant.h"
#include "shaping/mod_RGN_Proc.h"

using platform::Tolerant;

namespace {

constexpr uint32_t kWinPauseMilliseconds = 3000;
constexpr uint32_t kFadeStepMilliseconds = 200;
constexpr uint32_t kLingerMilliseconds = 60;

// Centred on the screen, its bottom edge on the strip's top edge.
void PlaceMessage(int32_t nShape) {
    tFrmMessage& message = frmMessage();
    // Sizing comes first because the left and top below are worked out from the message's width
    // and height.
    SizeToShape(nShape, message);
    const int32_t nLeft =
        platform::IntDiv(platform::RoundHalfEven(platform::ScreenWidth() - message.Width()), 2);
    message.Move(nLeft, frmKez().Top() - message.Height());
    ShapeWindow(nShape, message);
}

void WinSequence() {
    Tolerant([] { frmKez().Hide(); });
    Tolerant([] { PlaceMessage(kWinShape); });
    Tolerant([] { frmMessage().SetBackColor(platform::RGB(0, 0, 255)); });
    Tolerant([] { frmMessage().Show(); });
    // Pending events get their turn here, before the 3000 ms pause holds up the sequence.
    Tolerant(platform::DoEvents);
    Tolerant([] { platform::Sleep(kWinPauseMilliseconds); });
    Tolerant([] {
        // Pales from pure blue to RGB(240, 240, 255) in 16 steps.
        for (int32_t c = 0; c <= 255; c += 16) {
            Tolerant([c] { frmMessage().SetBackColor(platform::RGB(c, c, 255)); });
            Tolerant(platform::DoEvents);
            Tolerant([] { platform::Sleep(kFadeStepMilliseconds); });
        }
    });
    UnloadClosingForms();
    bQuit = true;
}

void DefeatSequence() {
    // The strip stays as it is, with its last outline.
    Tolerant([] { PlaceMessage(kDefeatShape); });
    Tolerant([] { frmMessage().SetBackColor(platform::RGB(255, 0, 0)); });
    Tolerant([] { frmMessage().Show(); });
    Tolerant(platform::DoEvents);
    Tolerant([] {
        RedimPreserveZombi(kDefeatTableBound);
        // The bound is read after the resize, so only entries above kStartTableBound are set up
        // and counted; the earlier zombies keep their places.
        for (int32_t i = kStartTableBound + 1; i <= ZombiUBound(); ++i) {
            tZombi& z = Zombi[i];
            FreshPlacement(z);
            z.Alive = true;
            z.Depth = StaggeredDepth();
            nZombiCount = nZombiCount + 1;
        }
    });
}

// The horde walks on (no speaker, no balloon) until the player chooses End.
void LingerLoop() {
    // The body never sets bQuit itself, so it must change inside one of the calls; the loop
    // notices only after that pass's sleep.
    while (!bQuit) {
        Tolerant(MoveZombies);
        Tolerant(platform::DoEvents);
        Tolerant([] { platform::Sleep(kLingerMilliseconds); });
    }
}

}  // namespace

void EndOfGame() {
    UnloadQuestionForms();
    if (bWin) {
        WinSequence();
    } else {
        DefeatSequence();
    }
    LingerLoop();
}
