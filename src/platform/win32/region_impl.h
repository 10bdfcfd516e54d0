// What a region holds on Win32: its GDI region handle.
#pragma once

#include "platform/win32/system.h"

#include "platform/region.h"
#include "platform/region_count.h"

namespace platform {

struct Region::Impl {
    HRGN rgn = nullptr;
    tRegionCount counted;
    explicit Impl(HRGN handle);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // The handle, no longer owned: the system took it.
    HRGN Release();
};

}  // namespace platform

namespace platform::win32 {

// The region with every rectangle's corners multiplied by nTimes and divided by
// nParts (which must divide them): a banded region stays banded. The region
// itself when both are 1; a new one otherwise, nullptr if the system fails.
HRGN ScaledRegion(HRGN region, int nTimes, int nParts = 1);

}  // namespace platform::win32
