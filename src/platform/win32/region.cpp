// Regions as the system's own GDI regions.
//
// GDI keeps a region y-x banded and coalesced, the same canonical form an X
// server keeps, so Rects() lists what the window system itself would list. A
// Region owns its HRGN and deletes it when it goes out of scope; a region handed
// to a window with SetWindowRgn belongs to the system from then on.
#include "platform/region.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/win32/region_impl.h"

namespace platform {

namespace {

int32_t Complexity(int nResult) {
    switch (nResult) {
        case 1:
            return NULLREGION;
        case 2:
            return SIMPLEREGION;
        case 3:
            return COMPLEXREGION;
        default:
            return ERROR_REGION;
    }
}

}  // namespace

Region::Impl::Impl(HRGN handle) : rgn(handle) {}
Region::Impl::~Impl() {
    if (rgn != nullptr)
        ::DeleteObject(rgn);
}
HRGN Region::Impl::Release() {
    return std::exchange(rgn, nullptr);
}

// A moved-from Region owns no HRGN: it reads as empty and may be assigned to or
// destroyed, but is no target of CombineRgn or OffsetRgn.
Region::Region() : impl_(std::make_unique<Impl>(::CreateRectRgn(0, 0, 0, 0))) {}
Region::~Region() = default;
Region::Region(Region&&) noexcept = default;
Region& Region::operator=(Region&&) noexcept = default;

bool Region::IsEmpty() const {
    ::RECT box;
    return !impl_ || impl_->rgn == nullptr || ::GetRgnBox(impl_->rgn, &box) == 1;
}

std::vector<RECT> Region::Rects() const {
    if (!impl_ || impl_->rgn == nullptr)
        return {};
    const DWORD nBytes = ::GetRegionData(impl_->rgn, 0, nullptr);
    std::vector<unsigned char> data(nBytes);
    if (nBytes == 0 ||
        ::GetRegionData(impl_->rgn, nBytes, reinterpret_cast<RGNDATA*>(data.data())) == 0)
        return {};
    const auto* header = reinterpret_cast<const RGNDATA*>(data.data());
    std::vector<RECT> rects(header->rdh.nCount);
    if (!rects.empty())
        std::memcpy(rects.data(), header->Buffer, rects.size() * sizeof(RECT));
    return rects;
}

RECT Region::Bounds() const {
    ::RECT box{0, 0, 0, 0};
    if (IsEmpty())
        return {0, 0, 0, 0};
    ::GetRgnBox(impl_->rgn, &box);
    return {box.left, box.top, box.right, box.bottom};
}

bool Region::Contains(int32_t x, int32_t y) const {
    return impl_ && impl_->rgn != nullptr && ::PtInRegion(impl_->rgn, x, y);
}

std::optional<Region> ExtCreateRegion(const XFORM* transform, uint32_t nBytes, const void* data) {
    // No transform means the identity, as the system reads it.
    if (data == nullptr || (transform != nullptr && !IsIdentity(*transform)))
        return std::nullopt;
    // The block is checked by the one reader every backend shares; a valid block
    // of no rectangles is an empty region.
    const std::optional<std::vector<RECT>> rects = ReadRegionBlock(nBytes, data);
    if (!rects)
        return std::nullopt;
    if (rects->empty())
        return Region();
    HRGN rgn = ::ExtCreateRegion(nullptr, nBytes, static_cast<const RGNDATA*>(data));
    if (rgn == nullptr)
        return std::nullopt;
    Region region;
    ::DeleteObject(region.impl().rgn);
    region.impl().rgn = rgn;
    return region;
}

Region CreateRectRgnIndirect(const RECT& rect) {
    // Like the system, an inverted rectangle is read with its corners swapped.
    Region region;
    const ::RECT r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                   std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
    ::SetRectRgn(region.impl().rgn, r.left, r.top, r.right, r.bottom);
    return region;
}

int32_t CombineRgn(Region& target, const Region& a, const Region& b, CombineMode mode) {
    if (mode != RGN_OR)
        return ERROR_REGION;
    // The system lets the destination be one of the sources.
    return Complexity(::CombineRgn(target.impl().rgn, a.impl().rgn, b.impl().rgn, 2 /* RGN_OR */));
}

int32_t OffsetRgn(Region& region, int32_t dx, int32_t dy) {
    return Complexity(::OffsetRgn(region.impl().rgn, dx, dy));
}

}  // namespace platform

namespace platform::win32 {

HRGN ScaledRegion(HRGN region, int nTimes, int nParts) {
    if (nTimes == nParts)
        return region;
    const DWORD nBytes = ::GetRegionData(region, 0, nullptr);
    if (nBytes == 0)
        return nullptr;
    std::vector<uint8_t> block(nBytes);
    auto* data = reinterpret_cast<RGNDATA*>(block.data());
    if (::GetRegionData(region, nBytes, data) != nBytes)
        return nullptr;
    auto* rects = reinterpret_cast<::RECT*>(data->Buffer);
    const auto scaled = [&](LONG n) { return n * nTimes / nParts; };
    for (DWORD i = 0; i < data->rdh.nCount; ++i)
        rects[i] = {scaled(rects[i].left), scaled(rects[i].top), scaled(rects[i].right),
                    scaled(rects[i].bottom)};
    ::RECT& bound = data->rdh.rcBound;
    bound = {scaled(bound.left), scaled(bound.top), scaled(bound.right), scaled(bound.bottom)};
    return ::ExtCreateRegion(nullptr, nBytes, data);
}

}  // namespace platform::win32
