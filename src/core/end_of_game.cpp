#include "core/end_of_game.h"

#include "core/end_message.h"
#include "core/frame_pace.h"
#include "core/game_forms.h"
#include "core/game_rules.h"
#include "core/horde.h"
#include "core/screen.h"
#include "core/strip.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/tolerant.h"
#include "shaping/shaping_ops.h"

using platform::Tolerant;

namespace {

constexpr uint32_t kWinPauseMilliseconds = 3000;
constexpr uint32_t kFadeStepMilliseconds = 200;

// Centred on the screen, its bottom edge on the strip's top edge.
void PlaceMessage(int32_t nShape) {
    tEndMessage& message = EndMessage();
    SizeToShape(nShape, message);
    const int32_t nLeft =
        platform::IntDiv(platform::RoundHalfEven(platform::ScreenWidth() - message.Width()), 2);
    message.Move(nLeft, Strip().Top() - message.Height());
    ShapeWindow(nShape, message);
}

void WinSequence() {
    Tolerant([] { Strip().Hide(); });
    Tolerant([] { PlaceMessage(kWinShape); });
    Tolerant([] { EndMessage().SetBackColor(platform::RGB(0, 0, 255)); });
    Tolerant([] { EndMessage().Show(); });
    Tolerant(platform::DoEvents);
    Tolerant([] { platform::Sleep(kWinPauseMilliseconds); });
    Tolerant([] {
        // Pales from pure blue to RGB(240, 240, 255) in 16 steps.
        for (int32_t c = 0; c <= 255; c += 16) {
            Tolerant([c] { EndMessage().SetBackColor(platform::RGB(c, c, 255)); });
            Tolerant(platform::DoEvents);
            Tolerant([] { platform::Sleep(kFadeStepMilliseconds); });
        }
    });
    UnloadClosingForms();
    FinishWin();
}

void DefeatSequence() {
    // The strip stays as it is, with its last outline.
    Tolerant([] { PlaceMessage(kDefeatShape); });
    Tolerant([] { EndMessage().SetBackColor(platform::RGB(255, 0, 0)); });
    Tolerant([] { EndMessage().Show(); });
    Tolerant(platform::DoEvents);
    Tolerant([] { GrowDefeatHorde(ScreenNow()); });
}

// The horde walks on (no speaker, no balloon) until the player chooses End, at
// the play loop's pace: 60 ms from the start of one pass to the next.
// MoveZombies yields once, right after the strip's outline (after a defeat the
// strip always has figures); a pass whose motion failed yields here instead, so
// End is still heard. A second yield a pass would only wake the window system
// again for nothing.
void LingerLoop() {
    while (!bQuit) {
        const uint32_t t1 = platform::timeGetTime();
        bool bMoved = false;
        Tolerant([&bMoved] {
            MoveZombies();
            bMoved = true;
        });
        if (!bMoved) {
            Tolerant(platform::DoEvents);
        }
        Tolerant([t1] { SleepRestOfFrame(t1); });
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
