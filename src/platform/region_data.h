// The system's region data, RGNDATA: a 32-byte header, then the rectangles, every
// field a 32-bit little-endian integer. Its rules are stated once, here, and checked
// by RegionBlockIsValid; every reader and every compile-time check of a block uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct RECT {
    int32_t left;
    int32_t top;
    int32_t right;   // exclusive
    int32_t bottom;  // exclusive
    friend bool operator==(const RECT&, const RECT&) = default;
};
static_assert(sizeof(RECT) == 16);

struct RGNDATAHEADER {
    uint32_t dwSize;    // 32
    uint32_t iType;     // RDH_RECTANGLES
    uint32_t nCount;    // rectangles in use
    uint32_t nRgnSize;  // 16 x nCount
    RECT rcBound;
};
static_assert(sizeof(RGNDATAHEADER) == 32);

inline constexpr uint32_t RDH_RECTANGLES = 1;

struct XFORM {
    float eM11, eM12, eM21, eM22, eDx, eDy;
};
inline constexpr XFORM kIdentityTransform{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
// The only transform ExtCreateRegion accepts.
constexpr bool IsIdentity(const XFORM& t) {
    const XFORM& i = kIdentityTransform;
    return t.eM11 == i.eM11 && t.eM12 == i.eM12 && t.eM21 == i.eM21 && t.eM22 == i.eM22 &&
           t.eDx == i.eDx && t.eDy == i.eDy;
}

// A block of nBytes bytes is valid when its header says dwSize 32, iType 1 and
// nRgnSize = 16 x nCount, nBytes = 32 + nRgnSize, `rects` are its nCount rectangles
// and none of them is empty or inverted. Zero rectangles are valid: an empty region.
constexpr bool RegionBlockIsValid(const RGNDATAHEADER& header, std::span<const RECT> rects,
                                  uint64_t nBytes) {
    const uint64_t nRectBytes = uint64_t{sizeof(RECT)} * header.nCount;
    if (header.dwSize != sizeof(RGNDATAHEADER) || header.iType != RDH_RECTANGLES ||
        header.nRgnSize != nRectBytes || nBytes != sizeof(RGNDATAHEADER) + nRectBytes ||
        rects.size() != header.nCount) {
        return false;
    }
    for (const RECT& r : rects) {
        if (r.left >= r.right || r.top >= r.bottom) {
            return false;
        }
    }
    return true;
}

// The rectangles of the nBytes bytes of region data at `data`, or nullopt when
// they are no valid block (or there are none). Reads bytes, so any alignment will do.
std::optional<std::vector<RECT>> ReadRegionBlock(uint64_t nBytes, const void* data);

}  // namespace platform
