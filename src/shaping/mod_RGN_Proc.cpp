#include "shaping/mod_RGN_Proc.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/process.h"
#include "shaping/frm_RGN_Picture.h"

namespace {

// An index outside the store is a fault of the program, not of the data.
const tRgnRecord& Record(int32_t nIndex) {
    // Index 27 passes, as the store has 28 records; while its header is all zero, BytesInUse gives
    // 0.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(kRgnDataRecords)) {
        throw std::out_of_range("shape index outside the store");
    }
    return RgnData[static_cast<std::size_t>(nIndex)];
}

// A failed shaping leaves the program with nothing sensible to show: say so and end.
[[noreturn]] void FailShaping(const char* sMessage) {
    platform::MessageBox(sMessage);
    platform::EndProcess(1);
}

}  // namespace

void SizeToShape(int32_t nIndex, platform::Form& form) {
    // Twips of the pictures at 15 twips a pixel: 32 x 33, 110 x 47, 245 x 43.
    int32_t nHeight = 0;
    int32_t nWidth = 0;
    if (nIndex >= 0 && nIndex <= 23) {
        nHeight = 495;
        nWidth = 480;
    } else if (nIndex == 24) {
        nHeight = 705;
        nWidth = 1650;
    } else if (nIndex == 25 || nIndex == 26) {
        nHeight = 645;
        nWidth = 3675;
    } else {
        return;
    }
    form.SetHeight(nHeight);
    form.SetWidth(nWidth);
}

platform::Region MakeShapeRgn(int32_t nIndex) {
    const tRgnRecord& record = Record(nIndex);
    std::optional<platform::Region> region =
        platform::ExtCreateRegion(&platform::kIdentityTransform, record.BytesInUse(), &record);
    if (!region) {
        FailShaping("It failed in reading of region data.");
    }
    // The region holds a value here because FailShaping is noreturn.
    return std::move(*region);
}

void ShapeWindow(int32_t nIndex, platform::Form& form) {
    if (platform::SetWindowRgn(form, MakeShapeRgn(nIndex), true) == 0) {
        FailShaping("It failed in plastic surgery of a window.");
    }
}

void SetShapePicture(int32_t nIndex, platform::Form& form) {
    form.SetPicture(frm_RGN_Picture().pPicture(nIndex));
}
