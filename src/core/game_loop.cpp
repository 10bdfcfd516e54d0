#include "core/game_loop.h"

#include <exception>
#include <string>

#include "balloon/balloon_centre.h"
#include "core/answer_box.h"
#include "core/end_of_game.h"
#include "core/game_state.h"
#include "core/horde.h"
#include "core/speaker_balloon.h"
#include "core/strip.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/taskbar.h"
#include "shaping/picture_holder.h"
#include "shaping/shape_data.h"

void InitGame() {
    platform::Randomize();
    // A zeroed table, nobody speaking, no flag set and no zombie in play yet.
    ResetGameState();
    Zombi.assign(kStartTableBound + 1, tZombi{});
    LoadShapes();

    // The strip lies on the taskbar's top edge; hidden until its first outline.
    Strip().Move(0, GetTaskbarTop() - kFigureHeight, platform::ScreenWidth(), kFigureHeight);

    for (int32_t i = 1; i <= ZombiUBound(); ++i) {
        tZombi& z = Zombi[i];
        FreshPlacement(z);
        if (i < ZombiUBound() / 2) {
            z.Alive = true;
            z.Depth = StaggeredDepth();
            nZombiCount = nZombiCount + 1;
        } else {
            z.Depth = kFigureHeight;
            z.Alive = false;
        }
        z.Lives = kStartLives;
    }

    nBalloonWidth = platform::RoundHalfEven(Strip().TextWidth("＠＠＠＠＠＠＠＠"));

    BalloonCentre().Timer1.OnTimer = Timer1_Timer;
    tAnswerBox& box = AnswerBox();
    box.Show();
    box.Text1.SetText("");
    box.Text1.SetFocus();
    platform::DoEvents();
}

void PlayFrame() {
    const uint32_t t1 = platform::timeGetTime();
    MoveZombies();
    ChooseSpeaker();
    PlaceBalloon();
    SleepRestOfFrame(t1);
}

void SleepRestOfFrame(uint32_t t1) {
    const uint32_t t2 = platform::timeGetTime();
    const uint32_t nElapsed = t2 - t1;  // modulo 2^32: the counter's wrap does no harm
    if (nElapsed < kFrameMilliseconds) {
        platform::Sleep(kFrameMilliseconds - nElapsed);
    }
}

void Main() {
    bAnyAnswer = !platform::CommandLine().empty();
    try {
        platform::SetApplicationIcon(*IconPicture());
        InitGame();
        while (!bGameOver) {
            PlayFrame();
        }
    } catch (const std::exception& failure) {
        // The player's language first; the line below is for whoever hears of it.
        platform::MessageBox(std::string("予期しないエラーが発生したため、VPQ を終了します。\n\n") +
                             "VPQ stopped after an unexpected failure: " + failure.what());
        platform::EndProcess(1);
    }
    EndOfGame();
    platform::EndProcess(0);
}
