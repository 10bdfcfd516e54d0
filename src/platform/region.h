// Regions: sets of pixels as y-x banded rectangles, in the system's RGNDATA terms.
//
// A Region owns its pixman region and frees it when it goes out of scope, so no
// region can leak: what the Windows API calls DeleteObject is the end of a scope.
// SetWindowRgn (form.h) takes a region by value and the window owns it from then on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/region_data.h"

namespace platform {

enum CombineMode : int32_t { RGN_OR = 2 };

// Result codes of CombineRgn and OffsetRgn, as the system gives them.
inline constexpr int32_t ERROR_REGION = 0;
inline constexpr int32_t NULLREGION = 1;
inline constexpr int32_t SIMPLEREGION = 2;
inline constexpr int32_t COMPLEXREGION = 3;

class Region {
  public:
    Region();  // empty
    ~Region();
    Region(Region&&) noexcept;
    Region& operator=(Region&&) noexcept;
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    bool IsEmpty() const;
    // The rectangles in y-x band order, as an X server or GDI would list them.
    std::vector<RECT> Rects() const;
    RECT Bounds() const;
    bool Contains(int32_t x, int32_t y) const;

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// Builds a region from `nBytes` bytes of RGNDATA at `data`. A block that is not
// valid (RegionBlockIsValid) is a failure (nullopt), which is not the same as a
// valid block of zero rectangles (an empty region).
// Only the identity transform is supported; any other is a failure too.
std::optional<Region> ExtCreateRegion(const XFORM* transform, uint32_t nBytes, const void* data);

Region CreateRectRgnIndirect(const RECT& rect);

// target = a united with b; target may be a or b itself.
int32_t CombineRgn(Region& target, const Region& a, const Region& b, CombineMode mode);

int32_t OffsetRgn(Region& region, int32_t dx, int32_t dy);

// How many regions exist right now: frames are held to leaving none behind.
int64_t LiveRegionCount();

}  // namespace platform
