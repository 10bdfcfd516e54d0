/*
 * Copies a raw block into a header and rectangles, checking its length before each copy and the
 * block's own rules last.
 */
#include "platform/region_data.h"

#include <cstring>

namespace platform {

std::optional<std::vector<RECT>> ReadRegionBlock(uint64_t nBytes, const void* data) {
    if (data == nullptr || nBytes < sizeof(RGNDATAHEADER)) {
        return std::nullopt;
    }
    RGNDATAHEADER header;
    std::memcpy(&header, data, sizeof header);
    // The byte count bounds the rectangles before any is read.
    if (nBytes != sizeof(RGNDATAHEADER) + uint64_t{sizeof(RECT)} * header.nCount) {
        return std::nullopt;
    }
    std::vector<RECT> rects(header.nCount);
    // A bare 32-byte header with nCount 0 skips this copy and yields an empty vector, not nullopt.
    if (!rects.empty()) {
        std::memcpy(rects.data(), static_cast<const unsigned char*>(data) + sizeof header,
                    rects.size() * sizeof(RECT));
    }
    if (!RegionBlockIsValid(header, rects, nBytes)) {
        return std::nullopt;
    }
    return rects;
}

}  // namespace platform
