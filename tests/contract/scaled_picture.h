// A picture that shows any smoothing or off-by-one scaling, the outline and the
// device pixels on the screen it must have at a whole factor.
#pragma once

#include <memory>
#include <vector>

#include "contract_probe.h"
#include "platform/picture.h"
#include "platform/region.h"

// The rectangles (game pixels) grown by f, as one region.
inline platform::Region UnionOf(const std::vector<platform::RECT>& rects, int f = 1) {
    platform::Region region;
    for (const platform::RECT& r : rects)
        platform::CombineRgn(
            region, region,
            platform::CreateRectRgnIndirect({r.left * f, r.top * f, r.right * f, r.bottom * f}),
            platform::RGN_OR);
    return region;
}
// The same as the system gives an outline back.
inline std::vector<platform::RECT> ScaledOutline(const std::vector<platform::RECT>& rects, int f) {
    return UnionOf(rects, f).Rects();
}

// One-pixel columns and dots.
inline std::shared_ptr<platform::Picture> ColumnsAndDots(int32_t nWidth, int32_t nHeight) {
    auto picture = std::make_shared<platform::Picture>();
    picture->nWidth = nWidth;
    picture->nHeight = nHeight;
    for (int32_t y = 0; y < nHeight; ++y) {
        for (int32_t x = 0; x < nWidth; ++x) {
            const bool bDot = (x * 7 + y * 3) % 5 == 0;
            picture->pixels.push_back(bDot    ? platform::RGB(0, 0, 0)
                                      : x % 2 ? platform::RGB(255, 0, 0)
                                              : platform::RGB(0, 255, 0));
        }
    }
    return picture;
}

// Inside the rectangles (game pixels), the device pixels of `shown` (the screen
// over the form's place, row by row) that differ from the picture grown by f.
inline int WrongPixels(const std::vector<uint32_t>& shown, const contract::PixelRect& place,
                       const std::vector<platform::RECT>& rects, const platform::Picture& picture,
                       int f) {
    int nWrong = 0;
    for (const platform::RECT& r : rects) {
        for (int y = r.top * f; y < r.bottom * f; ++y) {
            for (int x = r.left * f; x < r.right * f; ++x) {
                const platform::Color c = picture.At(x / f, y / f);
                const uint32_t want = (uint32_t(platform::RedOf(c)) << 16) |
                                      (uint32_t(platform::GreenOf(c)) << 8) | platform::BlueOf(c);
                nWrong += shown[static_cast<size_t>(y) * place.width + x] != want;
            }
        }
    }
    return nWrong;
}
