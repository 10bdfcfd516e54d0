// The checked reading of a region block in the system's RGNDATA layout.
#include <cstring>

#include "platform/win32/region_impl.h"

namespace platform {

bool RegionBlockIsValid(uint32_t nBytes, const void* data) {
    if (data == nullptr || nBytes < sizeof(RGNDATAHEADER))
        return false;
    RGNDATAHEADER header;
    // Copied out because the caller's block may not be aligned for the struct.
    std::memcpy(&header, data, sizeof header);
    // Multiplied in 64 bits so that a huge count cannot wrap: with 16-byte rectangles, 0x10000000
    // of them would come to 0 in 32 bits and match an empty block.
    const uint64_t nRectBytes = uint64_t{sizeof(RECT)} * header.nCount;
    if (header.dwSize != sizeof(RGNDATAHEADER) || header.iType != RDH_RECTANGLES ||
        header.nRgnSize != nRectBytes || nBytes != sizeof(RGNDATAHEADER) + nRectBytes)
        return false;
    const auto* rectBytes = static_cast<const unsigned char*>(data) + sizeof(RGNDATAHEADER);
    for (uint32_t i = 0; i < header.nCount; ++i) {
        RECT r;
        std::memcpy(&r, rectBytes + i * sizeof(RECT), sizeof r);
        // Empty and inverted rectangles are refused; a count of zero skips the loop and is valid.
        if (r.left >= r.right || r.top >= r.bottom)
            return false;
    }
    return true;
}

}  // namespace platform
