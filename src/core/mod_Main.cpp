/*
 * Starts the game, repeats timed frames until bGameOver is set, then hands over to the closing
 * steps. Menu clicks, typed answers and the answer timer change the shared state between or within
 * frames, and the loop sees the result at its next test. A failure during start-up or play is
 * reported and ends the process with code 1.
 */
#include "core/mod_Main.h"

#include <exception>
#include <string>

#include "balloon/frmC.h"
#include "core/end_of_game.h"
#include "core/frmKez.h"
#include "core/frm_TextBox.h"
#include "core/game_state.h"
#include "core/mod_Sub.h"
#include "core/mod_Zombi.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/process.h"
#include "platform/random.h"
#include "shaping/frm_RGN_Picture.h"
#include "shaping/mod_RGN_Data.h"

void InitGame() {
    platform::Randomize();
    // A zeroed table, nobody speaking, no flag set and no zombie in play yet.
    ResetGameState();
    Zombi.assign(kStartTableBound + 1, tZombi{});
    LoadShapes();

    // The strip lies on the taskbar's top edge; hidden until its first outline.
    frmKez().Move(0, GetTaskbarTop() - kFigureHeight, platform::ScreenWidth(), kFigureHeight);

    for (int32_t i = 1; i <= ZombiUBound(); ++i) {
        tZombi& z = Zombi[i];
        FreshPlacement(z);
        // 10 / 2 is 5, so slots 1 to 4 start in play and 5 to 10 wait.
        if (i < ZombiUBound() / 2) {
            z.Alive = true;
            z.Depth = StaggeredDepth();
            nZombiCount = nZombiCount + 1;
        } else {
            z.Depth = kFigureHeight;
            z.Alive = false;
        }
        // Waiting slots get a place and lives now, because AnswerTimedOut only sets Alive.
        z.Lives = kStartLives;
    }

    nBalloonWidth = platform::RoundHalfEven(frmKez().TextWidth("＠＠＠＠＠＠＠＠"));

    frmC().Timer1.OnTimer = Timer1_Timer;
    // Must follow the strip's Move: the box takes its own height on the screen from
    // frmKez().Top().
    tFrmTextBox& box = frm_TextBox();
    box.Show();
    // The constructor left a caption in the field, which would become part of the first answer.
    box.Text1.SetText("");
    box.Text1.SetFocus();
    platform::DoEvents();
}

void PlayFrame() {
    const uint32_t t1 = platform::timeGetTime();
    MoveZombies();
    ChooseSpeaker();
    PlaceBalloon();
    const uint32_t t2 = platform::timeGetTime();
    const uint32_t nElapsed = t2 - t1;  // modulo 2^32: the counter's wrap does no harm
    // Without this test, a 75 ms frame would make the unsigned 60 - 75 a sleep of over four
    // billion milliseconds.
    if (nElapsed < kFrameMilliseconds) {
        platform::Sleep(kFrameMilliseconds - nElapsed);
    }
}

void Main() {
    // Any argument turns this on, and the reset in InitGame leaves it alone.
    bAnyAnswer = !platform::CommandLine().empty();
    try {
        platform::SetApplicationIcon(*IconPicture());
        InitGame();
        while (!bGameOver) {
            PlayFrame();
        }
    } catch (const std::exception& failure) {
        platform::MessageBox(std::string("VPQ stopped after an unexpected failure: ") +
                             failure.what());
        platform::EndProcess(1);
    }
    EndOfGame();
    platform::EndProcess(0);
}
