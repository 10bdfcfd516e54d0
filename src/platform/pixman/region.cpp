// Regions over pixman's 32-bit region engine.
//
// pixman keeps every region canonical: y-x banded (bands of equal height, top to
// bottom, never overlapping), rectangles within a band sorted by x and never
// touching, and no two vertically adjacent bands with the same x spans. Every
// Region is built and changed only through pixman, so each one holds that form and
// Rects() is the listing an X server or GDI would give for the same pixels.
#include "platform/region.h"
#include "platform/region_count.h"

#include <pixman.h>

#include <algorithm>

namespace platform {

struct Region::Impl {
    pixman_region32_t pixels;
    tRegionCount counted;
    Impl() { pixman_region32_init(&pixels); }
    ~Impl() { pixman_region32_fini(&pixels); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
};

namespace {

int32_t Complexity(const pixman_region32_t& pixels) {
    switch (pixman_region32_n_rects(&pixels)) {
        case 0:
            return NULLREGION;
        case 1:
            return SIMPLEREGION;
        default:
            return COMPLEXREGION;
    }
}

}  // namespace

// A moved-from Region owns no pixman region: it reads as empty and may be assigned
// to or destroyed, but is no target of CombineRgn or OffsetRgn.
Region::Region() : impl_(std::make_unique<Impl>()) {}
Region::~Region() = default;
Region::Region(Region&&) noexcept = default;
Region& Region::operator=(Region&&) noexcept = default;

bool Region::IsEmpty() const {
    return !impl_ || !pixman_region32_not_empty(&impl_->pixels);
}

std::vector<RECT> Region::Rects() const {
    if (!impl_)
        return {};
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&impl_->pixels, &n);
    std::vector<RECT> rects;
    rects.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rects.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    return rects;
}

RECT Region::Bounds() const {
    if (IsEmpty())
        return {0, 0, 0, 0};
    const pixman_box32_t* e = pixman_region32_extents(&impl_->pixels);
    return {e->x1, e->y1, e->x2, e->y2};
}

bool Region::Contains(int32_t x, int32_t y) const {
    return impl_ && pixman_region32_contains_point(&impl_->pixels, x, y, nullptr);
}

std::optional<Region> ExtCreateRegion(const XFORM* transform, uint32_t nBytes, const void* data) {
    // No transform means the identity, as the system reads it.
    if (data == nullptr || (transform != nullptr && !IsIdentity(*transform)))
        return std::nullopt;
    const std::optional<std::vector<RECT>> rects = ReadRegionBlock(nBytes, data);
    if (!rects) {
        return std::nullopt;
    }
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(rects->size());
    for (const RECT& r : *rects) {
        boxes.push_back({r.left, r.top, r.right, r.bottom});
    }

    // pixman sorts and merges the rectangles into the canonical form; on failure it
    // leaves the region empty and still safe to free.
    Region region;
    pixman_region32_t& pixels = region.impl().pixels;
    pixman_region32_fini(&pixels);
    if (!pixman_region32_init_rects(&pixels, boxes.data(), static_cast<int>(boxes.size()))) {
        return std::nullopt;
    }
    return region;
}

Region CreateRectRgnIndirect(const RECT& rect) {
    // Like the system, an inverted rectangle is read with its corners swapped.
    const int32_t left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
    const int32_t top = std::min(rect.top, rect.bottom), bottom = std::max(rect.top, rect.bottom);
    Region region;
    if (left < right && top < bottom) {
        const pixman_box32_t box{left, top, right, bottom};
        pixman_region32_reset(&region.impl().pixels, &box);
    }
    return region;
}

int32_t CombineRgn(Region& target, const Region& a, const Region& b, CombineMode mode) {
    if (mode != RGN_OR)
        return ERROR_REGION;
    // pixman lets the destination be one of the sources.
    pixman_region32_t& out = target.impl().pixels;
    if (!pixman_region32_union(&out, &a.impl().pixels, &b.impl().pixels))
        return ERROR_REGION;
    return Complexity(out);
}

int32_t OffsetRgn(Region& region, int32_t dx, int32_t dy) {
    pixman_region32_translate(&region.impl().pixels, dx, dy);
    return Complexity(region.impl().pixels);
}

}  // namespace platform
