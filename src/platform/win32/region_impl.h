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
