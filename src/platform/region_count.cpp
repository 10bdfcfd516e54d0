/*
 * Keeps one unlocked tally of living tRegionCount objects, so they belong on a single thread.
 */
#include "platform/region_count.h"

#include <cstdint>

#include "platform/region.h"

namespace platform {

namespace {
int64_t nLiveRegions = 0;
}

tRegionCount::tRegionCount() {
    ++nLiveRegions;
}
tRegionCount::~tRegionCount() {
    --nLiveRegions;
}

int64_t LiveRegionCount() {
    return nLiveRegions;
}

}  // namespace platform
