#include "core/game_rules.h"

#include <algorithm>
#include <string_view>

#include "core/words.h"
#include "platform/numbers.h"
#include "platform/random.h"

using platform::RoundHalfEven;

namespace {

constexpr int32_t kStepPixels = 4;

// A standing zombie: one walk frame, the 4-pixel step before frame 0, and the wrap
// at the screen's edges, tested before the step.
int32_t Walk(tZombi& z, const tScreen& screen) {
    const double nScreenWidth = screen.nWidth;
    const double nStep = kStepPixels * screen.nTwipsPerPixelX;
    int32_t nShape;
    if (z.Dir == kFacingRight) {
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

// Brings slot z into play at a staggered depth, as start-up and the defeat do.
void BringIntoPlay(tZombi& z) {
    z.Alive = true;
    z.Depth = StaggeredDepth();
    nZombiCount = nZombiCount + 1;
}

// The room test: the balloon fits between a live, standing zombie and the
// screen's edge on its walking side.
std::optional<tBalloonPlace> BalloonRoom(const tZombi& z, const tScreen& screen) {
    if (!z.Alive || z.Depth != 0) {
        return std::nullopt;
    }
    const bool bRoom =
        z.Dir != kFacingRight ? z.X > nBalloonWidth : z.X < screen.nWidth - nBalloonWidth;
    if (!bRoom) {
        return std::nullopt;
    }
    return BalloonPlaceOf(z);
}

}  // namespace

void TakeCommandLine(const std::string& sArguments) {
    bAnyAnswer = !sArguments.empty();
}

void StartGame(const tScreen& screen, double nMeasuredWidth) {
    platform::Randomize();
    // A zeroed table, nobody speaking, no flag set and no zombie in play yet.
    ResetGameState();
    Zombi.assign(kStartTableBound + 1, tZombi{});
    for (int32_t i = 1; i <= ZombiUBound(); ++i) {
        tZombi& z = Zombi[i];
        FreshPlacement(z, screen);
        if (i < ZombiUBound() / 2) {
            BringIntoPlay(z);
        } else {
            z.Depth = kFigureHeight;
            z.Alive = false;
        }
        z.Lives = kStartLives;
    }
    nBalloonWidth = RoundHalfEven(nMeasuredWidth);
}

std::optional<int32_t> MoveZombie(int32_t i, const tScreen& screen) {
    tZombi& z = Zombi[i];
    if (z.Frame > kWalkFrames - 1) {
        z.Frame = 0;
    }
    if (!z.Alive) {
        return std::nullopt;
    }
    if (z.Depth > 0) {
        // Rising keeps the pose it had when it began to rise.
        const int32_t nShape = WalkShape(z.Frame, z.Dir);
        z.Depth = RoundHalfEven(z.Depth - screen.nTwipsPerPixelY);
        return nShape;
    }
    z.Depth = 0;
    return Walk(z, screen);
}

void EndExplosion(int32_t i, const tScreen& screen) {
    tZombi& z = Zombi[i];
    z.Blast = false;
    FreshPlacement(z, screen);
    z.Depth = kFigureHeight;
    bAnswered = false;
    z.Lives = z.Lives - 1;
    if (z.Lives < 0) {
        z.Lives = 0;
        z.Alive = false;
    }
}

tWinCheck CheckForWin() {
    for (int32_t i = 1; i <= ZombiUBound(); ++i) {
        if (Zombi[i].Alive) {
            return tWinCheck::Playing;
        }
    }
    bWin = true;
    bGameOver = true;
    return tWinCheck::Won;
}

bool TurnMayBegin() {
    return nSpeaker == -1 && !bAnswered && !bGameOver;
}

tBalloonPlace BalloonPlaceOf(const tZombi& z) {
    if (z.Dir != kFacingRight) {
        return {static_cast<double>(z.X), kFacingLeft};
    }
    return {static_cast<double>(z.X + kFigureWidth), kFacingRight};
}

std::optional<tSpeech> BeginTurn(const tScreen& screen) {
    if (!TurnMayBegin()) {
        return std::nullopt;
    }
    // Both scans stop at the table's end: at the losing timeout nZombiCount is
    // one past it.
    const int32_t nLast = std::min(nZombiCount, ZombiUBound());
    bool bAnyStanding = false;
    for (int32_t i = 1; i <= nLast && !bAnyStanding; ++i) {
        bAnyStanding = Zombi[i].Depth == 0;
    }
    if (!bAnyStanding) {
        return std::nullopt;
    }
    platform::Randomize();
    for (int32_t i = 1; i <= nLast; ++i) {
        const tZombi& z = Zombi[i];
        const std::optional<tBalloonPlace> place = BalloonRoom(z, screen);
        if (place) {
            nSpeaker = i;
            sWord = PickWord();
            return tSpeech{i, sWord, *place, z.Depth};
        }
    }
    return std::nullopt;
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

std::optional<tBurstPoint> AnswerEntered(const std::string& sTyped) {
    if (nSpeaker == -1 || !(TrimAnswer(sTyped) == sWord || bAnyAnswer)) {
        return std::nullopt;
    }
    constexpr double kBurstDropTwips = 247;  // below the figure's top: about its middle
    tZombi& z = Zombi[nSpeaker];
    bAnswered = true;
    sWord.clear();
    z.Blast = true;
    nSpeaker = -1;
    return tBurstPoint{z.X + kFigureWidth / 2, z.Depth + kBurstDropTwips};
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

void GrowDefeatHorde(const tScreen& screen) {
    RedimPreserveZombi(kDefeatTableBound);
    for (int32_t i = kStartTableBound + 1; i <= ZombiUBound(); ++i) {
        tZombi& z = Zombi[i];
        FreshPlacement(z, screen);
        BringIntoPlay(z);
    }
}

void ChooseEnd() {
    bGameOver = true;
    bQuit = true;
}

void FinishWin() {
    bQuit = true;
}

int32_t ChooseDifficulty(int32_t nIndex) {
    nDifficulty = nIndex;
    return AnswerMilliseconds();
}
