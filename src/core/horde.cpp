#include "core/horde.h"

#include <optional>

#include "core/game_rules.h"
#include "core/screen.h"
#include "core/strip.h"
#include "effects/burst.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "shaping/shaping_ops.h"

using platform::IntDiv;
using platform::RoundHalfEven;

void MoveZombies() {
    const tScreen start = ScreenNow();
    const int32_t n = ZombiUBound();
    const int32_t p = RoundHalfEven(start.nTwipsPerPixelX);
    const int32_t q = RoundHalfEven(start.nTwipsPerPixelY);
    std::optional<platform::Region> horde;
    bool bBurstPlayed = false;

    for (int32_t i = 1; i <= n; ++i) {
        // Read again for each slot: a burst's yield may have seen the screen change.
        const tScreen screen = ScreenNow();
        if (Zombi[i].Blast) {
            // An exploding zombie shows no figure, whether its burst goes on or ends.
            bBurstPlayed = true;
            if (!oBurst.RGNBarnFrame(true)) {
                EndExplosion(i, screen);
            }
            continue;
        }
        const std::optional<int32_t> nShape = MoveZombie(i, screen);
        if (!nShape) {
            continue;
        }
        const tZombi& z = Zombi[i];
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

    if (CheckForWin() == tWinCheck::Won) {
        Strip().Hide();
    }
}
