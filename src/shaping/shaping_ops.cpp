/*
 * Puts a stored shape on a window in independent steps: size, outline and picture, each chosen by
 * the shape index. The outline needs LoadShapes to have run, since it is built from RgnData. A
 * failed region ends the program through FailShaping.
 */
#include "shaping/shaping_ops.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/process.h"
#include "shaping/picture_holder.h"

namespace {

// An index outside the store is a fault of the program, not of the data.
const tRgnRecord& Record(int32_t nIndex) {
    // The bound is the 28 records, so index 27 passes and gives the all-zero record.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(kRgnDataRecords)) {
        throw std::out_of_range("shape index outside the store");
    }
    return RgnData[static_cast<std::size_t>(nIndex)];
}

}  // namespace

void FailShaping(const std::string& sMessage) {
    platform::MessageBox(sMessage);
    platform::EndProcess(1);
}

void SizeToShape(int32_t nIndex, platform::Form& form) {
    const std::optional<tTwipsSize> size = ShapeTwipsSize(nIndex);
    if (!size) {
        return;
    }
    form.SetHeight(size->nHeight);
    form.SetWidth(size->nWidth);
}

platform::Region MakeShapeRgn(int32_t nIndex) {
    const tRgnRecord& record = Record(nIndex);
    // Ten rectangles hand over 32 + 160 = 192 bytes, not the record's full 9664.
    std::optional<platform::Region> region =
        platform::ExtCreateRegion(&platform::kIdentityTransform, record.BytesInUse(), &record);
    if (!region) {
        FailShaping("It failed in reading of region data.");
    }
    // FailShaping does not return, so region holds a value here.
    return std::move(*region);
}

void ShapeWindow(int32_t nIndex, platform::Form& form) {
    if (platform::SetWindowRgn(form, MakeShapeRgn(nIndex), true) == 0) {
        FailShaping("It failed in plastic surgery of a window.");
    }
}

void SetShapePicture(int32_t nIndex, platform::Form& form) {
    form.SetPicture(PictureHolder().pPicture(nIndex));
}
