#include "core/horde.h"

#include <algorithm>
#include <optional>

#include "balloon/balloon.h"
#include "core/game_rules.h"
#include "core/strip.h"
#include "core/words.h"
#include "effects/burst.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "shaping/shaping_ops.h"

using platform::IntDiv;
using platform::RoundHalfEven;

void MoveZombies() {
    const int32_t n = ZombiUBound();
    const int32_t p = RoundHalfEven(platform::TwipsPerPixelX());
    const int32_t q = RoundHalfEven(platform::TwipsPerPixelY());
    std::optional<platform::Region> horde;
    bool bBurstPlayed = false;

    for (int32_t i = 1; i <= n; ++i) {
        tZombi& z = Zombi[i];
        if (z.Blast) {
            // An exploding zombie shows no figure, whether its burst goes on or ends.
            bBurstPlayed = true;
            if (!oBurst.RGNBarnFrame(true)) {
                EndExplosion(z);
            }
            continue;
        }
        const std::optional<int32_t> nShape = MoveZombie(z);
        if (!nShape) {
            continue;
        }
        platform::Region figure = MakeShapeRgn(*nShape);
        platform::OffsetRgn(figure, IntDiv(z.X, p), IntDiv(z.Depth, q));
        if (!horde) {
            horde = std::move(figure);
        } else {
            platform::CombineRgn(*horde, *horde, figure, platform::RGN_OR);
        }  // the figure's region is freed here, once united
    }

    if (horde) {
        tStrip& strip = Strip();
        platform::SetWindowRgn(strip, std::move(*horde), true);
        if (!strip.Visible()) {
            strip.Show();
        }
    }
    // One yield a frame, once the burst's and the strip's outlines are both set, so
    // the server gets the whole frame in one flush. The burst's frame owes its yield
    // even when no figure is left to draw: the menu must still open while it plays.
    if (horde || bBurstPlayed) {
        platform::DoEvents();
    }

    if (HordeDestroyed()) {
        Strip().Hide();
    }
}

void ChooseSpeaker() {
    if (!TurnMayBegin()) {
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
    for (int32_t i = 1; i <= nLast && nSpeaker == -1; ++i) {
        const tZombi& z = Zombi[i];
        const std::optional<tBalloonPlace> place = BalloonRoom(z);
        if (!place) {
            continue;
        }
        nSpeaker = i;
        sWord = PickWord();
        // The balloon's bottom on the speaker's head: the strip's top edge + Depth.
        const double nBottomY = Strip().Top() + z.Depth;
        ShowBalloon(sWord, place->nAnchorX, nBottomY, place->nSide);
    }
}
