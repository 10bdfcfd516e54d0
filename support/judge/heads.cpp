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

// The places a head may lie (its left column) so that it covers the pixel and
// lies wholly in the ink, with the picture it has there.
struct tPlacement {
    const tHeadPicture* head;
    int32_t nLeft;
};

class HeadCover {
  public:
    HeadCover(const Ink& ink, const std::vector<tHeadPicture>& heads) : ink_(ink), heads_(heads) {}

    // The fewest heads whose union is the ink of columns nFrom to nTo (one
    // stretch of ink), ink no head explains (a figure still rising) left out.
    std::vector<tPlacement> Fewest(int32_t nFrom, int32_t nTo) {
        nFrom_ = nFrom, nTo_ = nTo;
        std::vector<bool> explained(static_cast<std::size_t>((nTo - nFrom + 1) * kHeadRows));
        best_.clear();
        bFound_ = false;
        nVisits_ = 0;
        std::vector<tPlacement> chosen;
        Search(explained, chosen);
        return best_;
    }

  private:
    std::vector<bool>::reference At(std::vector<bool>& e, int32_t x, int32_t y) {
        return e[static_cast<std::size_t>(y * (nTo_ - nFrom_ + 1) + (x - nFrom_))];
    }
    bool Inside(int32_t x) const { return x >= nFrom_ && x <= nTo_; }

    void Search(std::vector<bool>& explained, std::vector<tPlacement>& chosen) {
        // A search that runs long keeps the best cover it found.
        if ((bFound_ && chosen.size() >= best_.size()) || ++nVisits_ > kMostVisits)
            return;
        int32_t nX = -1, nY = 0;
        for (int32_t x = nFrom_; x <= nTo_ && nX < 0; ++x)
            for (int32_t y = 0; y < kHeadRows; ++y)
                if (ink_.At(x, y) && !At(explained, x, y)) {
                    nX = x, nY = y;
                    break;
                }
        if (nX < 0) {
            best_ = chosen;
            bFound_ = true;
            return;
        }
        bool bAny = false;
        for (const tHeadPicture& head : heads_)
            for (int32_t nLeft = nX; nLeft > nX - head.nWidth; --nLeft) {
                if (!std::binary_search(head.pixels.begin(), head.pixels.end(),
                                        std::pair{nX - nLeft, nY}) ||
                    !Fits(ink_, head, nLeft))
                    continue;
                bAny = true;
                std::vector<bool> next = explained;
                for (auto [hx, hy] : head.pixels)
                    if (Inside(nLeft + hx))
                        At(next, nLeft + hx, hy) = true;
                chosen.push_back({&head, nLeft});
                Search(next, chosen);
                chosen.pop_back();
            }
        if (!bAny) {
            std::vector<bool> next = explained;
            At(next, nX, nY) = true;  // no head's: a figure rising from the taskbar
            Search(next, chosen);
        }
    }

    static constexpr int kMostVisits = 200000;
    const Ink& ink_;
    const std::vector<tHeadPicture>& heads_;
    int32_t nFrom_ = 0, nTo_ = 0;
    std::vector<tPlacement> best_;
    bool bFound_ = false;
    int nVisits_ = 0;
};

}  // namespace

// Stretch by stretch of ink (a head's columns are never apart), the fewest
// heads that make up its ink.
std::vector<tHead> FindHeads(const std::vector<tRect>& outline, int32_t nStripWidth,
                             int32_t nScale) {
    static const std::vector<tHeadPicture> kHeads = HeadPictures();
    const Ink ink(outline, nStripWidth, nScale);
    auto Inked = [&](int32_t x) {
        for (int32_t y = 0; y < kHeadRows; ++y)
            if (ink.At(x, y))
                return true;
        return false;
    };
    HeadCover cover(ink, kHeads);
    std::vector<tHead> found;
    for (int32_t x = 0; x < ink.Width(); ++x) {
        if (!Inked(x))
            continue;
        int32_t nTo = x;
        while (nTo + 1 < ink.Width() && Inked(nTo + 1)) ++nTo;
        for (const tPlacement& p : cover.Fewest(x, nTo)) {
            const bool bWhole = p.nLeft >= 0 && p.nLeft + p.head->nWidth <= ink.Width();
            // Aimed at the head's middle, three rows down: inside every head.
            found.push_back({(p.nLeft + p.head->nWidth / 2) * nScale + nScale / 2,
                             3 * nScale + nScale / 2, bWhole});
        }
        x = nTo;
    }
    return found;
}

}  // namespace judge
