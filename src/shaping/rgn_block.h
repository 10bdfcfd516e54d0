// One region block: the system's RGNDATA (a 32-byte header, then rectangle slots),
// with room for nCapacity rectangles. Slots beyond nCount hold zeros and are never
// handed on; the bytes handed on are dwSize + nRgnSize = 32 + 16 x nCount.
#pragma once

#include <cstddef>
#include <cstdint>

#include <algorithm>
#include <span>

#include "platform/region_data.h"

template <std::size_t nCapacity>
struct tRgnBlock {
    platform::RGNDATAHEADER rdh;
    platform::RECT Buffer[nCapacity];

    // As the header counts them, but never more than the block holds: a header that
    // claims more gives a byte count that no reader accepts, and nothing beyond the
    // block is read.
    constexpr uint32_t BytesInUse() const {
        const uint64_t nClaimed = uint64_t{rdh.dwSize} + rdh.nRgnSize;
        return static_cast<uint32_t>(std::min<uint64_t>(nClaimed, sizeof(tRgnBlock)));
    }
    // Whether the bytes in use are a valid block of region data.
    constexpr bool IsValid() const {
        const std::size_t nInUse = std::min<std::size_t>(rdh.nCount, nCapacity);
        return platform::RegionBlockIsValid(rdh, std::span(Buffer, nInUse), BytesInUse());
    }
};

static_assert(sizeof(tRgnBlock<1>) == 32 + 16);
