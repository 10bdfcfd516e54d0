/*
 * Applies the rules of play to the zombie table and the turn flags, and hands back what the window
 * code needs for showing. A turn lasts while nSpeaker names a slot and ends in AnswerRight or
 * AnswerTimedOut. After a right answer bAnswered holds back the next turn until EndExplosion
 * clears it.
 */
#include "core/game_rules.h"

#include <string_view>

#include "platform/display.h"
#include "platform/numbers.h"

using platform::RoundHalfEven;

namespace {

constexpr int32_t kStepPixels = 4;

// A standing zombie: one walk frame, the 4-pixel step before frame 0, and the wrap
// at the screen's edges, tested before the step.
int32_t Walk(tZombi& z) {
    const double nScreenWidth = platform::ScreenWidth();
    const double nStep = kStepPixels * platform::TwipsPerPixelX();
    int32_t nShape;
    if (z.Dir == kFacingRight) {
        // On a 28800-twip screen, a zombie that stepped to 28860 is set to -480 in its next frame,
        // just outside the left edge.
        if (z.X > nScreenWidth) {
            z.X = -kFigureWidth;
        }
        if (z.Frame == 0) {
            z.X = RoundHalfEven(z.X + nStep);
        }
        nShape = WalkShape(z.Frame, kFacingRight);
    } else {
        if (z.X < -kFigureWidth) {
            z.X = RoundHalfEven(nScreenWidth);
        }
        if (z.Frame == 0) {
            z.X = RoundHalfEven(z.X - nStep);
        }
        nShape = WalkShape(z.Frame, kFacingLeft);
    }
    z.Frame = z.Frame + 1;  // may hold 12 until the next frame wraps it
    return nShape;
}

}  // namespace

std::optional<int32_t> MoveZombie(tZombi& z) {
    if (z.Frame > kWalkFrames - 1) {
        z.Frame = 0;
    }
    if (!z.Alive) {
        return std::nullopt;
    }
    if (z.Depth > 0) {
        // Rising keeps the pose it had when it began to rise.
        const int32_t nShape = WalkShape(z.Frame, z.Dir);
        z.Depth = RoundHalfEven(z.Depth - platform::TwipsPerPixelY());
        return nShape;
    }
    // The last rise can overshoot: at 12 twips per pixel, 495 comes down to 3, then -9.
    // BalloonRoom asks for exactly 0, so the overshoot is removed here.
    z.Depth = 0;
    return Walk(z);
}

void EndExplosion(tZombi& z) {
    z.Blast = false;
    FreshPlacement(z);
    z.Depth = kFigureHeight;
    bAnswered = false;
    z.Lives = z.Lives - 1;
    // Starting from 2, explosions leave 1, then 0, then -1: the third one retires the zombie.
    if (z.Lives < 0) {
        z.Lives = 0;
        z.Alive = false;
    }
}

bool HordeDestroyed() {
    // Slots that have not joined yet count as out of play, so the game can be won before the table
    // is used up. An exploding zombie is still Alive, so the win waits for its last burst to end.
    for (int32_t i = 1; i <= ZombiUBound(); ++i) {
        if (Zombi[i].Alive) {
            return false;
        }
    }
    bWin = true;
    bGameOver = true;
    return true;
}

bool TurnMayBegin() {
    return nSpeaker == -1 && !bAnswered && !bGameOver;
}

tBalloonPlace BalloonPlaceOf(const tZombi& z) {
    if (z.Dir != kFacingRight) {
        return {static_cast<double>(z.X), tSide::LeftOfSpeaker};
    }
    return {static_cast<double>(z.X + kFigureWidth), tSide::RightOfSpeaker};
}

std::optional<tBalloonPlace> BalloonRoom(const tZombi& z) {
    if (!z.Alive || z.Depth != 0) {
        return std::nullopt;
    }
    // Both comparisons are strict: with a width of 1440 on a 28800-twip screen, a left walker
    // needs X above 1440 and a right walker X below 27360.
    const bool bRoom =
        z.Dir != kFacingRight ? z.X > nBalloonWidth : z.X < platform::ScreenWidth() - nBalloonWidth;
    if (!bRoom) {
        return std::nullopt;
    }
    return BalloonPlaceOf(z);
}

std::string TrimAnswer(const std::string& sText) {
    constexpr std::string_view kSpace = " ";
    constexpr std::string_view kIdeographicSpace = "\u3000";
    std::string_view sView = sText;
    // The two kinds of space may alternate, so passes repeat until one removes nothing.
    for (bool bTrimmed = true; bTrimmed;) {
        bTrimmed = false;
        for (std::string_view sBlank : {kSpace, kIdeographicSpace}) {
            if (sView.starts_with(sBlank)) {
                sView.remove_prefix(sBlank.size());
                bTrimmed = true;
            }
            if (sView.ends_with(sBlank)) {
                sView.remove_suffix(sBlank.size());
                bTrimmed = true;
            }
        }
    }
    return std::string(sView);
}

bool IsRightAnswer(const std::string& sTyped) {
    // The speaker test comes first because sWord is empty after a right answer, and an empty entry
    // would otherwise match it.
    return nSpeaker != -1 && (TrimAnswer(sTyped) == sWord || bAnyAnswer);
}

tBurstPoint AnswerRight() {
    constexpr double kBurstDropTwips = 247;  // below the figure's top: about its middle
    tZombi& z = Zombi[nSpeaker];
    bAnswered = true;
    sWord.clear();
    z.Blast = true;
    nSpeaker = -1;
    return {z.X + kFigureWidth / 2, z.Depth + kBurstDropTwips};
}

tTimeout AnswerTimedOut() {
    nSpeaker = -1;
    nZombiCount = nZombiCount + 1;
    // Play starts with a count of 4, so six timeouts bring in slots 5 to 10 and the seventh makes
    // it 11, which loses.
    if (nZombiCount > kStartTableBound) {
        bGameOver = true;
        return tTimeout::GameLost;
    }
    // Seeded at start-up: a random place, Depth 495, two lives.
    Zombi[nZombiCount].Alive = true;
    return tTimeout::ZombieJoined;
}
