#include "core/game_loop.h"

#include <exception>
#include <string>

#include "balloon/balloon_centre.h"
#include "core/answer_box.h"
#include "core/end_of_game.h"
#include "core/frame_pace.h"
#include "core/game_rules.h"
#include "core/horde.h"
#include "core/screen.h"
#include "core/speaker_balloon.h"
#include "core/strip.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/process.h"
#include "platform/taskbar.h"
#include "shaping/picture_holder.h"
#include "shaping/shape_data.h"

void InitGame() {
    LoadShapes();
    // The strip lies on the taskbar's top edge; hidden until its first outline.
    Strip().Move(0, GetTaskbarTop() - kFigureHeight, platform::ScreenWidth(), kFigureHeight);
    StartGame(ScreenNow(), Strip().TextWidth("＠＠＠＠＠＠＠＠"));

    // The answer timer counts the difficulty's time from each balloon; its timeout
    // is the answer box's.
    BalloonCentre().Timer1.SetInterval(AnswerMilliseconds());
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

void Main() {
    TakeCommandLine(platform::CommandLine());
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
