/*
 * Brings the headless world to a known start around each test and runs Main or a single frame in
 * it.
 */
#include "game_fixture.h"

#include "core/game_forms.h"
#include "core/game_loop.h"
#include "core/game_state.h"

void GameFixture::SetUp() {
    UnloadAllForms();
    headless::Reset();
    ResetGameState();
    bAnyAnswer = false;
}

void GameFixture::TearDown() {
    UnloadAllForms();
    headless::Reset();
}

int GameFixture::RunMain(const std::string& sCommandLine) {
    headless::SetCommandLine(sCommandLine);
    try {
        // The headless process ends by throwing, which is how the exit status gets back to the
        // test.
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
