#include "judge/heads.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

#include "shaping/shape_art.h"

namespace judge {

namespace {

// A standing figure has nothing but its head in rows 0 to 6 of its frame.
constexpr int32_t kHeadRows = 7;

// A head as a set of the game's pixels, its leftmost column at 0.
struct tHeadPicture {
    std::vector<std::pair<int32_t, int32_t>> pixels;  // (x, y)
    int32_t nWidth = 0;
};

std::vector<tHeadPicture> HeadPictures() {
    std::set<std::vector<std::pair<int32_t, int32_t>>> seen;
    std::vector<tHeadPicture> heads;
    for (int32_t nShape = 0; nShape < WalkShape(0, kFacingLeft + 1); ++nShape) {
        const tShapeArt& art = kShapeArt[static_cast<std::size_t>(nShape)];
        const int32_t nWidth = ArtWidth(art.picture);
        std::vector<std::pair<int32_t, int32_t>> pixels;
        for (int32_t y = 0; y < kHeadRows; ++y)
            for (int32_t x = 0; x < nWidth; ++x) {
                const int32_t nColumn = art.bMirrored ? nWidth - 1 - x : x;
                if (IsInsidePixel(art.picture[static_cast<std::size_t>(y)]
                                             [static_cast<std::size_t>(nColumn)]))
                    pixels.emplace_back(x, y);
            }
        if (pixels.empty())
            continue;
        int32_t nLeft = nWidth, nRight = 0;
        for (auto [x, y] : pixels) nLeft = std::min(nLeft, x), nRight = std::max(nRight, x);
        for (auto& [x, y] : pixels) x -= nLeft;
        std::sort(pixels.begin(), pixels.end());
        if (seen.insert(pixels).second)
            heads.push_back({pixels, nRight - nLeft + 1});
    }
    return heads;
}

// The strip's top rows in the game's pixels: each is inside when the middle of
// its block on the screen is.
class Ink {
  public:
    Ink(const std::vector<tRect>& outline, int32_t nStripWidth, int32_t nScale)
        : nWidth_(nStripWidth / nScale), bits_(static_cast<std::size_t>(nWidth_ * kHeadRows)) {
        for (const tRect& r : outline)
            for (int32_t y = 0; y < kHeadRows; ++y) {
                const int32_t nY = y * nScale + nScale / 2;
                if (nY < r.y || nY >= r.y + r.height)
                    continue;
                for (int32_t x = std::max(0, r.x / nScale - 1);
                     x < std::min(nWidth_, (r.x + r.width) / nScale + 1); ++x) {
                    const int32_t nX = x * nScale + nScale / 2;
                    if (nX >= r.x && nX < r.x + r.width)
                        bits_[Index(x, y)] = true;
                }
            }
    }
    int32_t Width() const { return nWidth_; }
    bool At(int32_t x, int32_t y) const { return x >= 0 && x < nWidth_ && bits_[Index(x, y)]; }

  private:
    std::size_t Index(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(y * nWidth_ + x);
    }
    int32_t nWidth_;
    std::vector<bool> bits_;
};

// The head lies wholly in the ink where it lies inside the strip.
bool Fits(const Ink& ink, const tHeadPicture& head, int32_t nLeft) {
    for (auto [x, y] : head.pixels) {
        const int32_t nX = nLeft + x;
        if (nX >= 0 && nX < ink.Width() && !ink.At(nX, y))
            return false;
    }
    return true;
}

}  // namespace

// From left to right, the leftmost ink no head explains yet belongs to a head
// that covers it; of those that fit, the one lying farthest right explains the
// most ink to come (as in covering a line with intervals), so the count is the
// fewest.
std::vector<tHead> FindHeads(const std::vector<tRect>& outline, int32_t nStripWidth,
                             int32_t nScale) {
    static const std::vector<tHeadPicture> kHeads = HeadPictures();
    const Ink ink(outline, nStripWidth, nScale);
    std::vector<bool> explained(static_cast<std::size_t>(ink.Width() * kHeadRows));
    auto Explained = [&](int32_t x, int32_t y) -> std::vector<bool>::reference {
        return explained[static_cast<std::size_t>(y * ink.Width() + x)];
    };
    std::vector<tHead> found;
    for (int32_t x = 0; x < ink.Width(); ++x)
        for (int32_t y = 0; y < kHeadRows; ++y) {
            if (!ink.At(x, y) || Explained(x, y))
                continue;
            const tHeadPicture* best = nullptr;
            int32_t nBestLeft = 0, nBestNew = 0;
            for (const tHeadPicture& head : kHeads)
                for (int32_t nLeft = x - head.nWidth + 1; nLeft <= x; ++nLeft) {
                    const bool bCovers = std::binary_search(head.pixels.begin(), head.pixels.end(),
                                                            std::pair{x - nLeft, y});
                    if (!bCovers || !Fits(ink, head, nLeft))
                        continue;
                    int32_t nNew = 0;
                    for (auto [hx, hy] : head.pixels)
                        if (nLeft + hx >= 0 && nLeft + hx < ink.Width() &&
                            !Explained(nLeft + hx, hy))
                            ++nNew;
                    if (!best || nLeft > nBestLeft || (nLeft == nBestLeft && nNew > nBestNew))
                        best = &head, nBestLeft = nLeft, nBestNew = nNew;
                }
            if (!best) {
                Explained(x, y) = true;  // no head's: a figure rising from the taskbar
                continue;
            }
            for (auto [hx, hy] : best->pixels)
                if (nBestLeft + hx >= 0 && nBestLeft + hx < ink.Width())
                    Explained(nBestLeft + hx, hy) = true;
            const bool bWhole = nBestLeft >= 0 && nBestLeft + best->nWidth <= ink.Width();
            // Aimed at the head's middle, three rows down: inside every head.
            found.push_back({(nBestLeft + best->nWidth / 2) * nScale + nScale / 2,
                             3 * nScale + nScale / 2, bWhole});
        }
    return found;
}

}  // namespace judge
