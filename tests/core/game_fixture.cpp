#include "game_fixture.h"

#include "balloon/frmC.h"
#include "balloon/frmL.h"
#include "balloon/frmR.h"
#include "balloon/mod_RGN_pop.h"
#include "core/frmKez.h"
#include "core/frmMessage.h"
#include "core/frm_TextBox.h"
#include "core/frm_Version.h"
#include "core/game_state.h"
#include "core/mod_Main.h"
#include "effects/cRGNBarn.h"
#include "shaping/frm_RGN_Picture.h"

namespace {

void UnloadEverything() {
    oBarn.RGNBarnEnd();
    UnloadFrmTextBox();
    UnloadFrmL();
    UnloadFrmC();
    UnloadFrmR();
    UnloadFrmMessage();
    UnloadFrmVersion();
    UnloadFrmKez();
    UnloadFrmRgnPicture();
    bPopLoaded = false;
}

}  // namespace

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
