// vpq_matrix_look: what the X server shows of the game's windows on a desktop of
// any scale, checked against the game's own pictures. The desktop matrix games
// ask it; nothing is asked of the program that owns the windows, and no toolkit
// sits in between (the desktop's scale settings would otherwise apply to it too).
//
//   vpq_matrix_look outline WINDOW ART SCALE
//       Whether the window's bounding shape, inside the window, is the picture's
//       outline enlarged SCALE times (each picture pixel a SCALE x SCALE block).
//   vpq_matrix_look picture [--screen] WINDOW ART SCALE [X Y W H]
//       Whether the window's pixels inside its outline are the picture's colours
//       enlarged SCALE times; the rectangle (picture pixels) is left out, for a
//       control that lies over the picture. With --screen the pixels are read
//       off the screen (as a compositor shows them), not the window's own.
//   vpq_matrix_look strip WINDOW SCALE
//       Whether the strip's outline is made of whole SCALE x SCALE blocks and,
//       in the game's pixels, of whole walk frames standing on the strip or
//       rising out of the taskbar below it.
//   vpq_matrix_look onscreen WINDOW R G B [NEAR]
//       "SHOWN TOTAL": of the TOTAL pixels of the window's outline that lie on
//       the screen, how many the screen (the root's pixels, as a compositor
//       leaves them) shows in colour R G B; "0 0" while the window is hidden.
//       With NEAR, a pixel counts as shown when the colour shows within NEAR
//       pixels of it (either way, both ways): figures that a compositor shows
//       a few frames late are there, only a step or a pose behind.
//   vpq_matrix_look shadow WINDOW BEHIND R G B
//       Whether the screen around the window, where the window BEHIND (whose
//       colour there is R G B) shows and no other window lies, keeps that colour
//       farther than 24 pixels from the window's outline (and from other
//       windows): a shadow that follows the outline passes, a band along the
//       window's rectangle does not.
//   vpq_matrix_look above WINDOW OTHER
//       Whether WINDOW is stacked above OTHER (compared by the root's children
//       that hold them, so frames and reparenting do not matter).
//   vpq_matrix_look toplevel WINDOW
//       The root's child that holds the window (0x hex).
//   vpq_matrix_look focus
//       The root's child that holds the keyboard focus (0x0 for none).
//
// ART is box, defeat, win (the stored shapes) or pop0 to pop3 (the balloon's end
// pieces). A failed check prints what differs. Exit status: 0 yes, 1 no, 2 bad
// usage or no display.
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balloon/pop_pictures.h"
#include "platform/x11/reply.h"
#include "shaping/shape_art.h"
#include "x_probe.h"

namespace {

using xcb_reply::Own;

// One picture of the game: its size, which pixels its outline holds, and their colours.
struct Art {
    int32_t nWidth = 0, nHeight = 0;
    std::function<bool(int32_t, int32_t)> inside;
    std::function<uint32_t(int32_t, int32_t)> colour;  // 0xRRGGBB
};

uint32_t Rgb(platform::Color nColor) {
    const auto n = static_cast<uint32_t>(nColor);  // the system's 0x00BBGGRR
    return ((n & 0xff) << 16) | (n & 0xff00) | ((n >> 16) & 0xff);
}

// Every picture is read through its own legend, as the game reads it.
Art ArtOf(tArtPicture picture, tArtLegend legend) {
    Art art;
    art.nWidth = ArtWidth(picture);
    art.nHeight = static_cast<int32_t>(picture.size());
    art.inside = [picture, legend](int32_t x, int32_t y) {
        return IsInsidePixel(picture[y][x], legend);
    };
    art.colour = [picture, legend](int32_t x, int32_t y) {
        return Rgb(ArtColor(picture[y][x], legend));
    };
    return art;
}

std::optional<Art> FindArt(const std::string& sName) {
    if (sName == "box")
        return ArtOf(kShapeArt[kAnswerBoxShape].picture, kArtLegend);
    if (sName == "defeat")
        return ArtOf(kShapeArt[kDefeatShape].picture, kArtLegend);
    if (sName == "win")
        return ArtOf(kShapeArt[kWinShape].picture, kArtLegend);
    if (sName.size() == 4 && sName.starts_with("pop") && sName[3] >= '0' && sName[3] <= '3')
        return ArtOf(kPopArt[static_cast<std::size_t>(sName[3] - '0')], kPopLegend);
    return std::nullopt;
}

// Which pixels of a window its bounding shape holds, clipped to the window.
struct Mask {
    int32_t nWidth = 0, nHeight = 0;
    std::vector<bool> bits;
    bool At(int32_t x, int32_t y) const {
        return bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(nWidth) +
                    static_cast<std::size_t>(x)];
    }
};

Mask MaskOf(const xprobe::Shape& shape, int32_t nWidth, int32_t nHeight) {
    Mask mask{
        nWidth, nHeight,
        std::vector<bool>(static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight))};
    for (const xprobe::Rect& r : shape.rects)
        for (int32_t y = std::max(r.y, 0); y < std::min(r.y + r.height, nHeight); ++y)
            for (int32_t x = std::max(r.x, 0); x < std::min(r.x + r.width, nWidth); ++x)
                mask.bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(nWidth) +
                          static_cast<std::size_t>(x)] = true;
    return mask;
}

// The same colour, as far as the eye goes: a compositor may round a channel by
// a step or two when it blends a window onto the screen.
bool SameColour(uint32_t a, uint32_t b) {
    for (int nShift = 0; nShift < 24; nShift += 8) {
        const int nA = static_cast<int>((a >> nShift) & 0xff);
        const int nB = static_cast<int>((b >> nShift) & 0xff);
        if (nA - nB > 2 || nB - nA > 2)
            return false;
    }
    return true;
}

// The pixels of a drawable's rectangle as 0xRRGGBB, row by row; empty if unreadable.
std::vector<uint32_t> Pixels(xcb_connection_t* c, uint32_t drawable, int32_t x, int32_t y,
                             int32_t nWidth, int32_t nHeight) {
    auto image = Own(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(nWidth),
                      static_cast<uint16_t>(nHeight), ~0u),
        nullptr));
    const std::size_t nPixels =
        static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight);
    if (!image || (image->depth != 24 && image->depth != 32) ||
        static_cast<std::size_t>(xcb_get_image_data_length(image.get())) < nPixels * 4)
        return {};
    std::vector<uint32_t> pixels(nPixels);
    std::memcpy(pixels.data(), xcb_get_image_data(image.get()), nPixels * 4);
    for (uint32_t& p : pixels) p &= 0xffffff;  // 32 bits a pixel, 0x??RRGGBB
    return pixels;
}

class Look {
  public:
    Look() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_) == 0)
            root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Look() { xcb_disconnect(c_); }
    bool Connected() const { return root_ != 0 && probe_.Connected(); }

    int Outline(uint32_t window, const Art& art, int32_t nScale) {
        std::optional<Mask> mask = WindowMask(window);
        if (!mask)
            return 1;
        if (mask->nWidth != art.nWidth * nScale || mask->nHeight != art.nHeight * nScale) {
            std::printf("the window is %dx%d, the picture enlarged %d times %dx%d\n", mask->nWidth,
                        mask->nHeight, nScale, art.nWidth * nScale, art.nHeight * nScale);
            return 1;
        }
        int nWrong = 0;
        std::string sFirst;
        for (int32_t y = 0; y < mask->nHeight; ++y)
            for (int32_t x = 0; x < mask->nWidth; ++x)
                if (mask->At(x, y) != art.inside(x / nScale, y / nScale) && nWrong++ == 0)
                    sFirst = std::to_string(x) + "," + std::to_string(y) +
                             (mask->At(x, y) ? " is inside" : " is outside");
        if (nWrong == 0) {
            std::printf("outline matches\n");
            return 0;
        }
        std::printf("%d pixels of the outline differ from the picture's (first: %s)\n", nWrong,
                    sFirst.c_str());
        return 1;
    }

    int Picture(uint32_t window, const Art& art, int32_t nScale, const xprobe::Rect& skip,
                bool bScreen) {
        std::optional<Mask> mask = WindowMask(window);
        const auto geometry = probe_.RootGeometry(window);
        if (!mask || !geometry)
            return 1;
        const std::vector<uint32_t> pixels =
            bScreen ? Pixels(c_, root_, geometry->x, geometry->y, mask->nWidth, mask->nHeight)
                    : Pixels(c_, window, 0, 0, mask->nWidth, mask->nHeight);
        if (pixels.empty()) {
            std::printf("the window's pixels cannot be read\n");
            return 1;
        }
        int nWrong = 0, nSeen = 0;
        std::string sFirst;
        for (int32_t y = 0; y < std::min(mask->nHeight, art.nHeight * nScale); ++y)
            for (int32_t x = 0; x < std::min(mask->nWidth, art.nWidth * nScale); ++x) {
                const int32_t px = x / nScale, py = y / nScale;
                const bool bSkipped = px >= skip.x && px < skip.x + skip.width && py >= skip.y &&
                                      py < skip.y + skip.height;
                if (!mask->At(x, y) || bSkipped)
                    continue;
                ++nSeen;
                const uint32_t nShown = pixels[static_cast<std::size_t>(y * mask->nWidth + x)];
                if (!SameColour(nShown, art.colour(px, py)) && nWrong++ == 0) {
                    char s[96];
                    std::snprintf(s, sizeof s, "%d,%d shows %06x, the picture %06x", x, y, nShown,
                                  art.colour(px, py));
                    sFirst = s;
                }
            }
        if (nWrong == 0) {
            std::printf("picture matches on %d pixels\n", nSeen);
            return 0;
        }
        std::printf("%d of %d pixels differ from the picture (first: %s)\n", nWrong, nSeen,
                    sFirst.c_str());
        return 1;
    }

    int Strip(uint32_t window, int32_t nScale) {
        const auto geometry = probe_.RootGeometry(window);
        const auto shape = probe_.BoundingShape(window);
        if (!geometry || !shape) {
            std::printf("no window 0x%x\n", window);
            return 1;
        }
        for (const xprobe::Rect& r : shape->rects) {
            if (r.x % nScale || r.y % nScale || r.width % nScale || r.height % nScale) {
                std::printf("rectangle %d %d %d %d is not made of whole %dx%d blocks\n", r.x, r.y,
                            r.width, r.height, nScale, nScale);
                return 1;
            }
        }
        if (shape->rects.empty() || !shape->bShaped) {
            std::printf("the strip shows no figure\n");
            return 1;
        }
        // The outline in the game's own pixels, one a block.
        const Mask screen = MaskOf(*shape, geometry->width, geometry->height);
        Mask game{geometry->width / nScale, geometry->height / nScale, {}};
        game.bits.resize(static_cast<std::size_t>(game.nWidth) *
                         static_cast<std::size_t>(game.nHeight));
        for (int32_t y = 0; y < game.nHeight; ++y)
            for (int32_t x = 0; x < game.nWidth; ++x)
                game.bits[static_cast<std::size_t>(y * game.nWidth + x)] =
                    screen.At(x * nScale, y * nScale);
        return StripIsFigures(game);
    }

    // Whether every pixel of the strip belongs to a walk frame that lies wholly
    // inside the outline, standing on the strip (top row 0) or still rising out
    // of the taskbar (lower, cut off by the strip's bottom); a figure at a screen
    // edge is cut off there. An outline shifted, scaled or cut otherwise leaves
    // pixels that no frame explains.
    static int StripIsFigures(const Mask& strip) {
        struct Frame {
            std::vector<std::pair<int32_t, int32_t>> ink;  // (x, y), top rows first
        };
        std::vector<Frame> frames;
        for (int32_t nShape = 0; nShape < WalkShape(0, kFacingLeft + 1); ++nShape) {
            const tShapeArt& shape = kShapeArt[static_cast<std::size_t>(nShape)];
            Frame frame;
            const int32_t nWidth = ArtWidth(shape.picture);
            for (int32_t y = 0; y < static_cast<int32_t>(shape.picture.size()); ++y)
                for (int32_t x = 0; x < nWidth; ++x)
                    if (IsInsidePixel(shape.picture[y][shape.bMirrored ? nWidth - 1 - x : x]))
                        frame.ink.emplace_back(x, y);
            frames.push_back(std::move(frame));
        }
        std::vector<bool> covered(strip.bits.size());
        for (const Frame& frame : frames)
            for (int32_t y0 = 0; y0 < strip.nHeight; ++y0)
                for (int32_t x0 = -40; x0 < strip.nWidth; ++x0) {
                    bool bFits = true, bSeen = false;
                    for (const auto& [x, y] : frame.ink) {
                        const int32_t px = x0 + x, py = y0 + y;
                        if (py >= strip.nHeight || px < 0 || px >= strip.nWidth)
                            continue;
                        if (!strip.At(px, py)) {
                            bFits = false;
                            break;
                        }
                        bSeen = true;
                    }
                    if (!bFits || !bSeen)
                        continue;
                    for (const auto& [x, y] : frame.ink) {
                        const int32_t px = x0 + x, py = y0 + y;
                        if (py < strip.nHeight && px >= 0 && px < strip.nWidth)
                            covered[static_cast<std::size_t>(py * strip.nWidth + px)] = true;
                    }
                }
        int nStray = 0;
        std::string sFirst;
        for (int32_t y = 0; y < strip.nHeight; ++y)
            for (int32_t x = 0; x < strip.nWidth; ++x)
                if (strip.At(x, y) && !covered[static_cast<std::size_t>(y * strip.nWidth + x)] &&
                    nStray++ == 0)
                    sFirst = std::to_string(x) + "," + std::to_string(y);
        if (nStray > 0) {
            std::printf(
                "%d pixels of the strip's outline belong to no figure standing on the strip "
                "or rising out of the taskbar (first at %s, in the game's pixels)\n",
                nStray, sFirst.c_str());
            return 1;
        }
        std::printf("the strip's outline is whole figures on the taskbar's edge\n");
        return 0;
    }

    int OnScreen(uint32_t window, uint32_t nColour, int32_t nNear) {
        const auto geometry = probe_.RootGeometry(window);
        std::optional<Mask> mask = WindowMask(window);
        const auto root = probe_.RootGeometry(root_);
        if (!geometry || !mask || !root)
            return 1;
        // The part of the window that lies on the screen.
        const int32_t x0 = std::max(geometry->x, 0), y0 = std::max(geometry->y, 0);
        const int32_t x1 = std::min(geometry->x + geometry->width, root->width);
        const int32_t y1 = std::min(geometry->y + geometry->height, root->height);
        if (x1 <= x0 || y1 <= y0 || !probe_.Viewable(window)) {
            std::printf("0 0\n");
            return 0;
        }
        // The screen read around it, NEAR pixels wider on every side.
        const int32_t sx0 = std::max(x0 - nNear, 0), sy0 = std::max(y0 - nNear, 0);
        const int32_t sx1 = std::min(x1 + nNear, root->width),
                      sy1 = std::min(y1 + nNear, root->height);
        const int32_t nW = sx1 - sx0, nH = sy1 - sy0;
        const std::vector<uint32_t> screen = Pixels(c_, root_, sx0, sy0, nW, nH);
        if (screen.empty())
            return 1;
        // Pixels of the colour, summed over every rectangle from the corner: the
        // count in any box comes from four sums.
        std::vector<int32_t> sums(static_cast<std::size_t>(nW + 1) * (nH + 1), 0);
        const auto sum = [&](int32_t x, int32_t y) -> int32_t& {
            return sums[static_cast<std::size_t>(y) * (nW + 1) + x];
        };
        for (int32_t y = 0; y < nH; ++y)
            for (int32_t x = 0; x < nW; ++x)
                sum(x + 1, y + 1) =
                    sum(x, y + 1) + sum(x + 1, y) - sum(x, y) +
                    SameColour(screen[static_cast<std::size_t>(y) * nW + x], nColour);
        int nShown = 0, nTotal = 0;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) {
                if (!mask->At(x - geometry->x, y - geometry->y))
                    continue;
                ++nTotal;
                const int32_t bx0 = std::max(x - nNear, sx0) - sx0,
                              by0 = std::max(y - nNear, sy0) - sy0;
                const int32_t bx1 = std::min(x + nNear + 1, sx1) - sx0,
                              by1 = std::min(y + nNear + 1, sy1) - sy0;
                nShown += sum(bx1, by1) - sum(bx0, by1) - sum(bx1, by0) + sum(bx0, by0) > 0;
            }
        std::printf("%d %d\n", nShown, nTotal);
        return 0;
    }

    int Shadow(uint32_t window, uint32_t behind, uint32_t nColour) {
        constexpr int32_t kMargin = 24;
        const auto geometry = probe_.RootGeometry(window);
        std::optional<Mask> mask = WindowMask(window);
        const uint32_t nBehind = TopLevel(behind), nOwn = TopLevel(window);
        const auto behindArea = probe_.RootGeometry(behind);  // its own pixels, not its frame's
        const auto root = probe_.RootGeometry(root_);
        if (!geometry || !mask || !behindArea || !root)
            return 1;
        // The area looked at: around the window, where the window behind lies.
        const int32_t x0 = std::max({geometry->x - kMargin, behindArea->x, 0});
        const int32_t y0 = std::max({geometry->y - kMargin, behindArea->y, 0});
        const int32_t x1 = std::min({geometry->x + geometry->width + kMargin,
                                     behindArea->x + behindArea->width, root->width});
        const int32_t y1 = std::min({geometry->y + geometry->height + kMargin,
                                     behindArea->y + behindArea->height, root->height});
        if (x1 <= x0 || y1 <= y0) {
            std::printf("the window does not lie over the window behind\n");
            return 1;
        }
        const int32_t w = x1 - x0, h = y1 - y0;
        // Near the outline: within kMargin pixels of it, row by row then column by
        // column, each by running sums.
        std::vector<int32_t> ink(static_cast<std::size_t>(w * h));
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const int32_t wx = x + x0 - geometry->x, wy = y + y0 - geometry->y;
                ink[static_cast<std::size_t>(y * w + x)] = wx >= 0 && wy >= 0 &&
                                                           wx < mask->nWidth &&
                                                           wy < mask->nHeight && mask->At(wx, wy);
            }
        const auto spread = [&](int32_t nLines, int32_t nLength, auto at) {
            std::vector<int32_t> sums(static_cast<std::size_t>(nLength + 1));
            for (int32_t line = 0; line < nLines; ++line) {
                for (int32_t i = 0; i < nLength; ++i)
                    sums[static_cast<std::size_t>(i + 1)] =
                        sums[static_cast<std::size_t>(i)] + (at(line, i) ? 1 : 0);
                for (int32_t i = 0; i < nLength; ++i) {
                    const int32_t a = std::max(0, i - kMargin),
                                  b = std::min(nLength, i + kMargin + 1);
                    at(line, i) =
                        sums[static_cast<std::size_t>(b)] - sums[static_cast<std::size_t>(a)] > 0;
                }
            }
        };
        spread(h, w, [&](int32_t y, int32_t x) -> int32_t& {
            return ink[static_cast<std::size_t>(y * w + x)];
        });
        spread(w, h, [&](int32_t x, int32_t y) -> int32_t& {
            return ink[static_cast<std::size_t>(y * w + x)];
        });
        // Other windows that lie over the area are theirs, not the window's shadow.
        auto tree = Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree)
            return 1;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const uint32_t child = children[i];
            if (child == nOwn || child == nBehind || !probe_.Viewable(child))
                continue;
            auto attributes = Own(
                xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, child), nullptr));
            const auto area = probe_.RootGeometry(child);
            if (!attributes || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT || !area)
                continue;
            // with room for the other window's own shadow
            for (int32_t y = std::max(area->y - kMargin - y0, 0);
                 y < std::min(area->y + area->height + kMargin - y0, h); ++y)
                for (int32_t x = std::max(area->x - kMargin - x0, 0);
                     x < std::min(area->x + area->width + kMargin - x0, w); ++x)
                    ink[static_cast<std::size_t>(y * w + x)] = 1;
        }
        const std::vector<uint32_t> screen = Pixels(c_, root_, x0, y0, w, h);
        if (screen.empty())
            return 1;
        int nLooked = 0, nWrong = 0;
        std::string sFirst;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                if (ink[static_cast<std::size_t>(y * w + x)])
                    continue;
                ++nLooked;
                const uint32_t nShown = screen[static_cast<std::size_t>(y * w + x)];
                if (!SameColour(nShown, nColour) && nWrong++ == 0) {
                    char sAt[64];
                    std::snprintf(sAt, sizeof sAt, "%d,%d shows %06x", x + x0, y + y0, nShown);
                    sFirst = sAt;
                }
            }
        if (nWrong == 0) {
            std::printf("no shadow band: %d pixels around the window keep the colour behind\n",
                        nLooked);
            return 0;
        }
        std::printf("%d of %d pixels around the window are darkened or covered (first: %s)\n",
                    nWrong, nLooked, sFirst.c_str());
        return 1;
    }

    // The root's child that holds the window; 0 if it is none of the root's.
    uint32_t TopLevel(uint32_t window) {
        while (window != 0 && window != root_) {
            auto tree = Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr));
            if (!tree)
                return 0;
            if (tree->parent == root_)
                return window;
            window = tree->parent;
        }
        return 0;
    }

    int Above(uint32_t window, uint32_t other) {
        const uint32_t a = TopLevel(window), b = TopLevel(other);
        auto tree = Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (a == 0 || b == 0 || !tree)
            return 1;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        int nA = -1, nB = -1;
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {  // bottom first
            if (children[i] == a)
                nA = i;
            if (children[i] == b)
                nB = i;
        }
        if (nA > nB)
            return 0;
        std::printf("0x%x (in 0x%x) lies below 0x%x (in 0x%x)\n", window, a, other, b);
        return 1;
    }

    uint32_t Focus() { return TopLevel(probe_.InputFocus()); }

  private:
    std::optional<Mask> WindowMask(uint32_t window) {
        const auto geometry = probe_.RootGeometry(window);
        const auto shape = probe_.BoundingShape(window);
        if (!geometry || !shape) {
            std::printf("no window 0x%x\n", window);
            return std::nullopt;
        }
        return MaskOf(*shape, geometry->width, geometry->height);
    }

    xprobe::XProbe probe_;
    xcb_connection_t* c_;
    uint32_t root_ = 0;
};

uint32_t Number(const char* s) {
    char* end = nullptr;
    const unsigned long n = std::strtoul(s, &end, 0);
    if (end == s || *end != '\0') {
        std::fprintf(stderr, "vpq_matrix_look: not a number: %s\n", s);
        std::exit(2);
    }
    return static_cast<uint32_t>(n);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: vpq_matrix_look outline|picture [--screen] WINDOW ART SCALE [X Y W H]\n"
                 "       vpq_matrix_look strip WINDOW SCALE | onscreen WINDOW R G B [NEAR]\n"
                 "       vpq_matrix_look shadow WINDOW BEHIND R G B\n"
                 "       vpq_matrix_look above WINDOW OTHER | toplevel WINDOW | focus\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::string sMode = argv[1];
    Look look;
    if (!look.Connected()) {
        std::fprintf(stderr, "vpq_matrix_look: cannot open the display\n");
        return 2;
    }
    const bool bScreen = sMode == "picture" && argc > 2 && std::string(argv[2]) == "--screen";
    if (bScreen) {
        --argc;
        ++argv;
    }
    if ((sMode == "outline" && argc == 5) || (sMode == "picture" && (argc == 5 || argc == 9))) {
        const std::optional<Art> art = FindArt(argv[3]);
        const auto nScale = static_cast<int32_t>(Number(argv[4]));
        if (!art || nScale < 1)
            return Usage();
        if (sMode == "outline")
            return look.Outline(Number(argv[2]), *art, nScale);
        xprobe::Rect skip{};
        if (argc == 9)
            skip = {static_cast<int32_t>(Number(argv[5])), static_cast<int32_t>(Number(argv[6])),
                    static_cast<int32_t>(Number(argv[7])), static_cast<int32_t>(Number(argv[8]))};
        return look.Picture(Number(argv[2]), *art, nScale, skip, bScreen);
    }
    if (sMode == "strip" && argc == 4)
        return look.Strip(Number(argv[2]),
                          std::max<int32_t>(1, static_cast<int32_t>(Number(argv[3]))));
    if (sMode == "onscreen" && (argc == 6 || argc == 7))
        return look.OnScreen(Number(argv[2]),
                             (Number(argv[3]) << 16) | (Number(argv[4]) << 8) | Number(argv[5]),
                             argc == 7 ? static_cast<int32_t>(Number(argv[6])) : 0);
    if (sMode == "shadow" && argc == 7)
        return look.Shadow(Number(argv[2]), Number(argv[3]),
                           (Number(argv[4]) << 16) | (Number(argv[5]) << 8) | Number(argv[6]));
    if (sMode == "above" && argc == 4)
        return look.Above(Number(argv[2]), Number(argv[3]));
    if (sMode == "toplevel" && argc == 3) {
        std::printf("0x%x\n", look.TopLevel(Number(argv[2])));
        return 0;
    }
    if (sMode == "focus" && argc == 2) {
        std::printf("0x%x\n", look.Focus());
        return 0;
    }
    return Usage();
}
