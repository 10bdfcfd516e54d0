/*
 * Builds each shape's region block in the compiler, so at run time only copying is left.
 * DeriveShape sizes a block to its shape, kShapeBlock keeps it as a constant, and LoadShapes
 * expands over the shape indices to check and copy them. A malformed picture stops the build.
 */
#include "shaping/shape_data.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "shaping/shape_store.h"

namespace {

// The block of shape nIndex, with room for exactly its rectangles. A left-facing
// frame is the mirror of its right-facing block, not a second derivation.
template <std::size_t nIndex>
consteval auto DeriveShape() {
    constexpr tShapeArt shape = kShapeArt[nIndex];
    static_assert(IsWellFormedArt(shape.picture),
                  "every row of a picture has the picture's width and uses its legend");
    // Counted first, because the block's capacity is a template argument.
    constexpr std::size_t nCount = CountRgnRects(shape.picture);
    static_assert(nCount <= kRgnDataCapacity, "a shape fits in its record");
    constexpr tRgnBlock<nCount> block = DeriveRgnBlock<nCount>(shape.picture);
    if constexpr (shape.bMirrored) {
        // In a 32-pixel frame, left 3 and right 10 become left 22 and right 29.
        return MirrorRgnBlock(block, ArtWidth(shape.picture));
    } else {
        return block;
    }
}

template <std::size_t nIndex>
constexpr auto kShapeBlock = DeriveShape<nIndex>();

template <std::size_t nIndex>
constexpr bool ShapeIsSound() {
    static_assert(HeaderAgrees(kShapeBlock<nIndex>), "a shape's header describes its rectangles");
    static_assert(ObeysBandRules(kShapeBlock<nIndex>), "a shape keeps the y-x band order");
    return true;
}

template <std::size_t nCapacity>
void CopyShape(std::size_t nIndex, const tRgnBlock<nCapacity>& block) {
    tRgnRecord& record = RgnData[nIndex];
    record.rdh = block.rdh;
    // Slots past nCount are not written; they keep their zeros from program start.
    std::copy_n(block.Buffer, block.rdh.nCount, record.Buffer);
}

template <std::size_t... nIndex>
void CopyShapes(std::index_sequence<nIndex...>) {
    static_assert((ShapeIsSound<nIndex>() && ...));
    (CopyShape(nIndex, kShapeBlock<nIndex>), ...);
}

}  // namespace

void LoadShapes() {
    CopyShapes(std::make_index_sequence<kShapeCount>());
}
