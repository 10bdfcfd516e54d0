// Any bytes as one record of a shape store, read as the game reads it: the shape
// store's MakeShapeRgn and the balloon store's ShapePopWindow. Neither crashes,
// leaks or reads beyond the record, whatever its header claims; a record whose
// block breaks the format (or would reach beyond the record) is refused with the
// store's own message and the end of the program; an accepted one gives exactly
// its rectangles.
//
// Input: one byte choosing the record (below 128: record byte % 28 of the shape
// store; else record byte % 5 of the balloon store), then the record's bytes from
// its start; what the input leaves out is zero.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "balloon/balloon.h"
#include "platform/form.h"
#include "platform/headless/test_view.h"
#include "region_oracle.h"
#include "shaping/shape_data.h"
#include "shaping/shaping_ops.h"

namespace {

// Overwrites the record with the input for one run and puts the stored block back.
template <class Record>
class Overwritten {
  public:
    Overwritten(Record& record, const uint8_t* data, size_t size)
        : record_(record), saved_(record) {
        auto* bytes = reinterpret_cast<uint8_t*>(&record_);
        std::memset(bytes, 0, sizeof record_);
        std::memcpy(bytes, data, std::min(size, sizeof record_));
    }
    ~Overwritten() { record_ = saved_; }
    Overwritten(const Overwritten&) = delete;
    Overwritten& operator=(const Overwritten&) = delete;

    // The block the header claims, by the format, when it lies inside the record.
    std::optional<std::vector<platform::RECT>> Expected() const {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record_);
        const uint64_t nClaimed = uint64_t{fuzz::U32At(bytes)} + fuzz::U32At(bytes + 12);
        if (nClaimed > sizeof record_)
            return std::nullopt;
        return fuzz::ReadByTheFormat(bytes, nClaimed);
    }

  private:
    Record& record_;
    Record saved_;
};

// Runs the reader; true when it ended the program, after showing `sMessage`.
template <class Read>
bool EndsWithMessage(Read read, const std::string& sMessage) {
    const size_t nShown = platform::headless::MessageBoxes().size();
    try {
        read();
    } catch (const platform::headless::ProcessEnded& end) {
        const auto& shown = platform::headless::MessageBoxes();
        fuzz::Require(end.code == 1,
                      "a refused record ended the program with a status other than 1");
        fuzz::Require(shown.size() == nShown + 1 && shown.back() == sMessage,
                      "a refused record ended the program without its message");
        return true;
    }
    return false;
}

void ShapeStoreRecord(size_t nIndex, const uint8_t* data, size_t size) {
    const Overwritten record(RgnData[nIndex], data, size);
    const auto expected = record.Expected();
    std::vector<platform::RECT> held;
    const bool bRefused =
        EndsWithMessage([&] { held = MakeShapeRgn(static_cast<int32_t>(nIndex)).Rects(); },
                        "It failed in reading of region data.");
    fuzz::Require(bRefused == !expected, "the shape store's reader and the format disagree");
    if (expected)
        fuzz::RequireHoldsExactly(held, *expected);
}

void BalloonStoreRecord(size_t nIndex, const uint8_t* data, size_t size) {
    platform::Form window;  // it owns the outline, and frees it with itself
    const Overwritten record(PopRgnData[nIndex], data, size);
    const auto expected = record.Expected();
    const bool bRefused =
        EndsWithMessage([&] { ShapePopWindow(static_cast<int32_t>(nIndex), window); },
                        "リージョンデータの読み込みに失敗しました。");
    fuzz::Require(bRefused == !expected, "the balloon store's reader and the format disagree");
    if (expected) {
        const auto outline = platform::headless::Inspect(window).outline;
        fuzz::Require(outline.has_value(), "an accepted balloon record gave the window no outline");
        fuzz::RequireHoldsExactly(*outline, *expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LoadShapes();
    LoadPopShapes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    platform::headless::Reset();  // forgets the message boxes of earlier inputs
    const int64_t nLiveBefore = platform::LiveRegionCount();
    if (data[0] < 128)
        ShapeStoreRecord(data[0] % RgnData.size(), data + 1, size - 1);
    else
        BalloonStoreRecord(data[0] % PopRgnData.size(), data + 1, size - 1);
    fuzz::Require(platform::LiveRegionCount() == nLiveBefore, "a region outlived its reader");
    return 0;
}
