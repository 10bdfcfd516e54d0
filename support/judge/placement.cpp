/*
 * Judges window positions by comparing rectangles taken from a GameLog with the sizes that log
 * gives for the desktop's scale. Each judgement returns a string, where empty means it holds, so a
 * missing window must yield a text of its own. The strip's expected rectangle is the base for the
 * box's centre and the bursts' height. BalloonInRow takes its rectangles from the caller instead
 * of the log.
 */
#include "judge/placement.h"

#include <cstdlib>

namespace judge {

namespace {

std::string Text(const tRect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) +
           "+" + std::to_string(r.y);
}

bool Near(int32_t nSeen, int32_t nMeant, int32_t nWithin) {
    return std::abs(nSeen - nMeant) <= nWithin;
}

}  // namespace

std::string StripOnTaskbar(const GameLog& log) {
    const tWindow* strip = log.Window(log.WindowOf(eRole::kStrip));
    if (!strip)
        return "no strip was shown";
    if (strip->rect == log.Sizes().strip)
        return "";
    return "the strip lies at " + Text(strip->rect) + ", not " + Text(log.Sizes().strip);
}

std::string BoxCentred(const GameLog& log) {
    const tWindow* box = log.Window(log.WindowOf(eRole::kBox));
    if (!box)
        return "no answer box was shown";
    const tGameSizes& s = log.Sizes();
    // The halving drops a remainder: a strip at x 0, 1001 wide, with a box 400 wide gives 300.
    // Near below allows for that, while the size must match exactly.
    const int32_t nCentred = s.strip.x + (s.strip.width - s.nBoxWidth) / 2;
    if (box->rect.width == s.nBoxWidth && box->rect.height == s.nBoxHeight &&
        Near(box->rect.x, nCentred, s.nScale))
        return "";
    return "the answer box lies at " + Text(box->rect) + ", not " + std::to_string(s.nBoxWidth) +
           "x" + std::to_string(s.nBoxHeight) + " at x " + std::to_string(nCentred);
}

std::string BurstAtSpeaker(const GameLog& log, std::size_t nBurst) {
    const auto& bursts = log.Bursts();
    // Zero must be refused before the subtraction, which would wrap around in an unsigned index.
    if (nBurst == 0 || nBurst > bursts.size() || !bursts[nBurst - 1].Start())
        return "no burst " + std::to_string(nBurst) + " with its first outline";
    const tBurst& b = bursts[nBurst - 1];
    const tGameSizes& s = log.Sizes();
    const tDesktop& d = log.Desktop();
    const auto [nStartX, nStartY] = *b.Start();
    std::string sSeen;
    // Its native window covers only its particles, which a compositor redraws.
    if (b.rect.x < d.stage.x || b.rect.y < d.stage.y ||
        b.rect.x + b.rect.width > s.strip.x + s.strip.width ||
        b.rect.y + b.rect.height > d.nTaskbarTop)
        sSeen += "its window lies at " + Text(b.rect) + ", beyond the stage above the taskbar; ";
    const int32_t nMiddleY = s.strip.y + s.strip.height / 2;
    // The tolerance grows with the scale: at scale 2 a start 24 pixels off passes and 25 fails, on
    // each axis separately.
    if (!Near(nStartX, b.nSpeakerMiddle, 12 * s.nScale) || !Near(nStartY, nMiddleY, 12 * s.nScale))
        sSeen += "it starts at " + std::to_string(nStartX) + "," + std::to_string(nStartY) +
                 ", not at its speaker's middle " + std::to_string(b.nSpeakerMiddle) + "," +
                 std::to_string(nMiddleY);
    return sSeen;
}

std::string BurstsAtSpeakers(const GameLog& log) {
    const tGameSizes& s = log.Sizes();
    const int32_t nHalf = s.nFigureWidth / 2;
    std::string sSeen;
    int nWhole = 0;
    for (std::size_t n = 1; n <= log.Bursts().size(); ++n) {
        const tBurst& b = log.Bursts()[n - 1];
        // With a strip at x 0, 640 wide, and a figure 40 wide, middles from 20 to 619 are judged.
        if (!b.Start() || b.nSpeakerMiddle < s.strip.x + nHalf ||
            b.nSpeakerMiddle >= s.strip.x + s.strip.width - nHalf)
            continue;
        ++nWhole;
        const std::string sBurst = BurstAtSpeaker(log, n);
        if (!sBurst.empty())
            sSeen += "burst " + std::to_string(n) + ": " + sBurst + "; ";
    }
    // Without this, a log with nothing to judge would return empty and pass.
    if (nWhole == 0)
        return "no burst of a speaker wholly on the stage was seen with its outline";
    return sSeen;
}

std::string BalloonInRow(const tRect& left, const tRect& centre, const tRect& right,
                         const tGameSizes& sizes) {
    // Edges must meet exactly: at scale 2, a left piece at 100,50 and 20 wide needs the centre at
    // 120,52.
    const bool bInRow = left.x + left.width == centre.x && centre.x + centre.width == right.x &&
                        left.y == right.y && centre.y - left.y == sizes.nScale;
    const bool bHeights = left.height == sizes.nPieceHeight && right.height == sizes.nPieceHeight &&
                          centre.height == 15 * sizes.nScale;
    if (bInRow && bHeights)
        return "";
    return "the pieces lie at " + Text(left) + ", " + Text(centre) + ", " + Text(right);
}

}  // namespace judge
