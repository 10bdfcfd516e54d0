// Whole games in virtual time, played through the window system as a player would.
#include <gtest/gtest.h>

#include <vector>

#include "balloon/balloon_centre.h"
#include "core/answer_box.h"
#include "core/end_message.h"
#include "core/game_state.h"
#include "core/strip.h"
#include "game_fixture.h"

class WholeGame : public GameFixture {};

TEST_F(WholeGame, TypingEveryWordRightWinsAfterTwelveBursts) {
    // A burst ends by taking a life, or the last one; bursts play one at a time, so
    // each ended burst is one step down of the horde's lives, seen at the next yield.
    // (A burst at the screen's left edge ends in its first frame, before any yield
    // could see it playing.)
    const auto HordeLives = [] {
        int32_t nLives = 0;
        for (int32_t i = 1; i <= ZombiUBound(); ++i) {
            nLives += Zombi[i].Lives + (Zombi[i].Alive ? 1 : 0);
        }
        return nLives;
    };
    int nBursts = 0;
    int32_t nLastLives = -1;
    int nTimeouts = 0;
    int32_t nLastCount = 4;
    uint32_t nWonAt = 0;
    std::vector<platform::Color> fade;
    OnEveryYield([&] {
        const int32_t nLives = HordeLives();
        if (nLastLives != -1 && nLives < nLastLives) {
            nBursts += nLastLives - nLives;
        }
        nLastLives = nLives;
        if (nZombiCount != nLastCount) {
            nTimeouts += nZombiCount - nLastCount;
            nLastCount = nZombiCount;
        }
        if (bWin) {
            if (nWonAt == 0) {
                nWonAt = headless::Clock();
            }
            const platform::Color nColor = headless::Inspect(EndMessage()).nBackColor;
            if (fade.empty() || fade.back() != nColor) {
                fade.push_back(nColor);
            }
            return;
        }
        // Read the word off the balloon, as the player does, and type it.
        if (nSpeaker != -1 && headless::Inspect(BalloonCentre()).bVisible &&
            headless::Inspect(AnswerBox().Text1).sText.empty()) {
            const auto printed = headless::Inspect(BalloonCentre()).printed;
            ASSERT_EQ(printed.size(), 1u);
            headless::QueueTyping(AnswerBox().Text1, printed.front().sText);
            headless::QueueKeyDown(AnswerBox().Text1, platform::vbKeyReturn);
        }
    });
    headless::SetClock(5000);
    EXPECT_EQ(RunMain(), 0);
    EXPECT_EQ(nBursts, 12);
    EXPECT_EQ(nTimeouts, 0);
    EXPECT_TRUE(bWin);
    EXPECT_TRUE(bQuit);
    // The blue message pales in 16 steps, then the program ends about 6.2 s after the win.
    std::vector<platform::Color> expectedFade;
    for (int32_t c = 0; c <= 240; c += 16) {
        expectedFade.push_back(platform::RGB(c, c, 255));
    }
    EXPECT_EQ(fade, expectedFade);
    const uint32_t nEndedAfter = headless::Clock() - nWonAt;
    EXPECT_GE(nEndedAfter, 6200u);
    EXPECT_LE(nEndedAfter, 6300u);
    EXPECT_FALSE(IsStripLoaded()) << "every window closed";
    EXPECT_TRUE(headless::FormsCaptioned("Form2").empty());
}

TEST_F(WholeGame, SevenTimeoutsLoseAndTheHordeGrowsToTwentyUntilEnd) {
    int nLingerPasses = 0;
    int nTimeouts = 0;
    int32_t nLastCount = 4;
    bool bMessageShown = false;
    OnEveryYield([&] {
        if (nZombiCount != nLastCount && ZombiUBound() == 10) {
            nTimeouts += nZombiCount - nLastCount;
            nLastCount = nZombiCount;
        }
        if (bGameOver && ZombiUBound() == 20) {
            const headless::FormState message = headless::Inspect(EndMessage());
            bMessageShown = message.bVisible && message.nBackColor == platform::RGB(255, 0, 0);
            // Let the ten newcomers climb out, then choose End from a figure's menu.
            if (++nLingerPasses == 400) {
                headless::QueueMenuChoice(&Strip().menu.mend);
                headless::QueueMouseDown(Strip(), platform::vbRightButton);
            }
        }
    });
    EXPECT_EQ(RunMain(), 0);
    EXPECT_EQ(nTimeouts, 7);
    EXPECT_EQ(nZombiCount, 21);
    EXPECT_EQ(ZombiUBound(), 20);
    EXPECT_TRUE(bMessageShown);
    EXPECT_FALSE(bWin);
    int nWalkingNewcomers = 0;
    for (int32_t i = 11; i <= 20; ++i) {
        nWalkingNewcomers += Zombi[i].Alive && Zombi[i].Depth == 0;
    }
    EXPECT_EQ(nWalkingNewcomers, 10) << "ten more zombies rose and walk";
}
