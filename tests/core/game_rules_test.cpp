// The rules of play run on the game state alone: none of them loads or touches a
// window, so any view (or a test) can drive them.
#include "core/game_rules.h"

#include <gtest/gtest.h>

#include "core/game_forms.h"
#include "platform/headless/test_view.h"

namespace headless = platform::headless;

TEST(GameRules, ChangeTheStateWithoutLoadingAnyWindow) {
    UnloadAllForms();
    headless::Reset();
    ResetGameState();
    Zombi.assign(kStartTableBound + 1, tZombi{});
    nBalloonWidth = 1440;
    Zombi[1] = tZombi{6000, 0, false, 0, kFacingRight, true, kStartLives};

    EXPECT_EQ(MoveZombie(Zombi[1]), WalkShape(0, kFacingRight));
    EXPECT_EQ(Zombi[1].X, 6060) << "the 4-pixel step before frame 0";
    const std::optional<tBalloonPlace> place = BalloonRoom(Zombi[1]);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->nSide, 0);
    EXPECT_EQ(place->nAnchorX, 6060 + kFigureWidth);

    nSpeaker = 1;
    sWord = "注意";
    EXPECT_TRUE(IsRightAnswer(" 注意\u3000"));
    EXPECT_FALSE(IsRightAnswer("注 意"));
    EndExplosion(Zombi[1]);
    EXPECT_EQ(Zombi[1].Lives, kStartLives - 1);
    nZombiCount = 4;
    AddZombieAfterTimeout();
    EXPECT_TRUE(Zombi[5].Alive);
    EXPECT_TRUE(AnyZombieAlive());

    EXPECT_TRUE(headless::LiveForms().empty());
}
