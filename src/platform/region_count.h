// How many regions exist, for LiveRegionCount: every backend's region holds one
// tRegionCount for as long as it exists.
#pragma once

namespace platform {

class tRegionCount {
  public:
    tRegionCount();
    ~tRegionCount();
    tRegionCount(const tRegionCount&) = delete;
    tRegionCount& operator=(const tRegionCount&) = delete;
};

}  // namespace platform
