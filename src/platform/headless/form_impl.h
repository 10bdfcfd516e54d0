// What a headless form records, shared by the form's source files.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/headless/test_view.h"

namespace platform {

struct Form::Impl {
    uint64_t nId = 0;
    std::string sCaption;
    bool bVisible = false;
    int64_t nStackOrder = 0;                // higher: nearer the front
    Color nBackColor = RGB(240, 240, 240);  // the system's face colour
    std::vector<Color> backColorHistory;
    std::shared_ptr<const Picture> picture;
    bool bAutoRedraw = false;
    std::optional<Region> outline;  // owned by the window once set
    int64_t nOutlineCount = 0;
    std::vector<headless::PrintedText> printed;
};

}  // namespace platform
