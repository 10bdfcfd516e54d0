#include "game_fixture.h"

#include "core/game_state.h"
#include "core/mod_Main.h"
#include "support/headless_game.h"

void GameFixture::SetUp() {
    UnloadEverything();
    headless::Reset();
    Zombi.clear();
    nZombiCount = 0;
    nSpeaker = -1;
    bAnswered = bGameOver = bWin = bQuit = bAnyAnswer = false;
    sWord.clear();
    nBalloonWidth = 0;
}

void GameFixture::TearDown() {
    UnloadEverything();
    headless::Reset();
}

int GameFixture::RunMain(const std::string& sCommandLine) {
    headless::SetCommandLine(sCommandLine);
    try {
        Main();
    } catch (const headless::ProcessEnded& end) {
        return end.code;
    }
}

void GameFixture::Frame() {
    PlayFrame();
}

void GameFixture::OnEveryYield(std::function<void()> hook) {
    headless::SetYieldHook(std::move(hook));
}
