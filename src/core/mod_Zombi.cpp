#include "core/mod_Zombi.h"

#include <algorithm>
#include <optional>

#include "balloon/mod_RGN_pop.h"
#include "core/frmKez.h"
#include "core/game_state.h"
#include "core/mod_Talk.h"
#include "effects/cRGNBarn.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "shaping/mod_RGN_Proc.h"

using platform::IntDiv;
using platform::RoundHalfEven;

namespace {

constexpr int32_t kWalkFrames = 12;
constexpr int32_t kStepPixels = 4;

// The explosion of z has ended: it climbs out again elsewhere, or retires.
void EndExplosion(tZombi& z) {
    z.Blast = false;
    FreshPlacement(z);
    z.Depth = kFigureHeight;
    bAnswered = false;
    z.Lives = z.Lives - 1;
    if (z.Lives < 0) {
        z.Lives = 0;
        z.Alive = false;
    }
}

// Advances a live, non-exploding zombie by one frame; returns the shape it shows.
int32_t Advance(tZombi& z) {
    if (z.Depth > 0) {
        // Rising keeps the pose it had when it began to rise.
        const int32_t nShape = z.Frame + kWalkFrames * z.Dir;
        z.Depth = RoundHalfEven(z.Depth - platform::TwipsPerPixelY());
        return nShape;
    }
    z.Depth = 0;
    const double nScreenWidth = platform::ScreenWidth();
    const double nStep = kStepPixels * platform::TwipsPerPixelX();
    int32_t nShape = z.Frame;
    if (z.Dir == 0) {
        if (z.X > nScreenWidth) {
            z.X = -kFigureWidth;
        }
        if (z.Frame == 0) {
            z.X = RoundHalfEven(z.X + nStep);
        }
    } else {
        if (z.X < -kFigureWidth) {
            z.X = RoundHalfEven(nScreenWidth);
        }
        if (z.Frame == 0) {
            z.X = RoundHalfEven(z.X - nStep);
        }
        nShape = z.Frame + kWalkFrames;
    }
    z.Frame = z.Frame + 1;  // may hold 12 until the next frame wraps it
    return nShape;
}

}  // namespace

void MoveZombies() {
    const int32_t n = ZombiUBound();
    const int32_t p = RoundHalfEven(platform::TwipsPerPixelX());
    const int32_t q = RoundHalfEven(platform::TwipsPerPixelY());
    std::optional<platform::Region> horde;

    for (int32_t i = 1; i <= n; ++i) {
        tZombi& z = Zombi[i];
        if (z.Blast) {
            // An exploding zombie shows no figure, whether its burst goes on or ends.
            if (!oBarn.RGNBarnMove(true)) {
                EndExplosion(z);
            }
            continue;
        }
        if (z.Frame > kWalkFrames - 1) {
            z.Frame = 0;
        }
        if (!z.Alive) {
            continue;
        }
        platform::Region figure = MakeShapeRgn(Advance(z));
        platform::OffsetRgn(figure, IntDiv(z.X, p), IntDiv(z.Depth, q));
        if (!horde) {
            horde = std::move(figure);
        } else {
            platform::CombineRgn(*horde, *horde, figure, platform::RGN_OR);
        }  // the figure's region is freed here, once united
    }

    if (horde) {
        tFrmKez& strip = frmKez();
        platform::SetWindowRgn(strip, std::move(*horde), true);
        if (!strip.Visible()) {
            strip.Show();
        }
        platform::DoEvents();
    }

    bool bAnyAlive = false;
    for (int32_t i = 1; i <= n && !bAnyAlive; ++i) {
        bAnyAlive = Zombi[i].Alive;
    }
    if (!bAnyAlive) {
        frmKez().Hide();
        bWin = true;
        bGameOver = true;
    }
}

void ChooseSpeaker() {
    if (nSpeaker != -1 || bAnswered) {
        return;
    }
    // Both scans stop at the table's end: at the losing timeout nZombiCount is
    // one past it.
    const int32_t nLast = std::min(nZombiCount, ZombiUBound());
    bool bAnyStanding = false;
    for (int32_t i = 1; i <= nLast && !bAnyStanding; ++i) {
        bAnyStanding = Zombi[i].Depth == 0;
    }
    if (!bAnyStanding) {
        return;
    }
    platform::Randomize();
    const double nScreenWidth = platform::ScreenWidth();
    for (int32_t i = 1; i <= nLast && nSpeaker == -1; ++i) {
        const tZombi& z = Zombi[i];
        if (!z.Alive || z.Depth != 0) {
            continue;
        }
        int32_t nSide;
        double nAnchorX;
        if (z.Dir != 0 && z.X > nBalloonWidth) {
            nSide = 1;
            nAnchorX = z.X;
        } else if (z.Dir == 0 && z.X < nScreenWidth - nBalloonWidth) {
            nSide = 0;
            nAnchorX = z.X + kFigureWidth;
        } else {
            continue;
        }
        nSpeaker = i;
        sWord = PickWord();
        const double nBottomY = frmKez().Top() + z.Depth;
        ShowBalloon(sWord, nAnchorX, nBottomY, nSide);
    }
}
