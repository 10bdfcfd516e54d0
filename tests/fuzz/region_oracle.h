// What the fuzz targets hold the readers to: region data read byte by byte by the
// format's own words, and a region compared with the union of its rectangles.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/region.h"

namespace fuzz {

// A broken property is a finding: libFuzzer keeps the input that broke it.
inline void Require(bool bHolds, const char* sWhat) {
    if (!bHolds) {
        std::fprintf(stderr, "property broken: %s\n", sWhat);
        std::abort();
    }
}

inline uint32_t U32At(const uint8_t* p) {
    uint32_t n;
    std::memcpy(&n, p, sizeof n);
    return n;
}

// The rectangles of nBytes of region data, or nullopt for anything the format
// refuses: a header other than dwSize 32, iType 1 and nRgnSize = 16 x nCount, a byte
// count other than 32 + nRgnSize, an empty or inverted rectangle.
inline std::optional<std::vector<platform::RECT>> ReadByTheFormat(const uint8_t* data,
                                                                  uint64_t nBytes) {
    if (nBytes < 32)
        return std::nullopt;
    const uint32_t dwSize = U32At(data), iType = U32At(data + 4);
    const uint64_t nCount = U32At(data + 8), nRgnSize = U32At(data + 12);
    if (dwSize != 32 || iType != 1 || nRgnSize != 16 * nCount || nBytes != 32 + nRgnSize)
        return std::nullopt;
    std::vector<platform::RECT> rects;
    for (uint64_t k = 0; k < nCount; ++k) {
        const uint8_t* r = data + 32 + 16 * k;
        const auto left = static_cast<int32_t>(U32At(r)), top = static_cast<int32_t>(U32At(r + 4));
        const auto right = static_cast<int32_t>(U32At(r + 8));
        const auto bottom = static_cast<int32_t>(U32At(r + 12));
        if (left >= right || top >= bottom)
            return std::nullopt;
        rects.push_back({left, top, right, bottom});
    }
    return rects;
}

// The region's rectangles are y-x banded as a window system lists them: bands top
// to bottom, never overlapping, one bottom per band; within a band left to right,
// never overlapping or touching.
inline void RequireBanded(const std::vector<platform::RECT>& rects) {
    for (size_t k = 0; k < rects.size(); ++k) {
        const platform::RECT& r = rects[k];
        Require(r.left < r.right && r.top < r.bottom, "a region rectangle is empty");
        if (k == 0)
            continue;
        const platform::RECT& p = rects[k - 1];
        if (r.top == p.top) {
            Require(r.bottom == p.bottom, "a band with two bottoms");
            Require(r.left > p.right, "rectangles of a band overlap or touch");
        } else {
            Require(r.top >= p.bottom, "bands overlap");
        }
    }
}

// A region listed as `held` holds exactly the pixels of the rectangles: the same
// canonical listing as their union built one rectangle at a time.
inline void RequireHoldsExactly(const std::vector<platform::RECT>& held,
                                const std::vector<platform::RECT>& rects) {
    platform::Region united;
    for (const platform::RECT& r : rects) {
        const platform::Region piece = platform::CreateRectRgnIndirect(r);
        Require(
            platform::CombineRgn(united, united, piece, platform::RGN_OR) != platform::ERROR_REGION,
            "the union of the rectangles failed");
    }
    RequireBanded(held);
    Require(held == united.Rects(), "the region is not the union of its block's rectangles");
}

}  // namespace fuzz
