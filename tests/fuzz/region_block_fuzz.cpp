// Any bytes as region data, to the block reader and ExtCreateRegion: neither
// crashes, leaks or reads beyond the bytes; both refuse exactly what the format
// refuses; an accepted block's region holds exactly its rectangles; any transform
// but the identity is refused.
#include <cstddef>
#include <cstdint>

#include "platform/region.h"
#include "platform/region_data.h"
#include "region_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto expected = fuzz::ReadByTheFormat(data, size);

    const auto rects = platform::ReadRegionBlock(size, data);
    fuzz::Require(rects.has_value() == expected.has_value(),
                  "the block reader and the format disagree on the block");
    if (rects)
        fuzz::Require(*rects == *expected, "the block reader read other rectangles");

    const int64_t nLiveBefore = platform::LiveRegionCount();
    {
        const auto nBytes = static_cast<uint32_t>(size);
        const auto region = platform::ExtCreateRegion(&platform::kIdentityTransform, nBytes, data);
        fuzz::Require(region.has_value() == expected.has_value(),
                      "ExtCreateRegion and the format disagree on the block");
        if (region)
            fuzz::RequireHoldsExactly(region->Rects(), *expected);

        platform::XFORM scaled = platform::kIdentityTransform;
        scaled.eM22 = 2.0f;
        fuzz::Require(!platform::ExtCreateRegion(&scaled, nBytes, data),
                      "a transform other than the identity was taken");
    }
    fuzz::Require(platform::LiveRegionCount() == nLiveBefore, "a region outlived its scope");
    return 0;
}
