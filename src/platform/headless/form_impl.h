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
    FormStyle style = FormStyle::Borderless;
    std::string sCaption;
    bool bVisible = false;
    int64_t nShowCount = 0;
    Color nBackColor = RGB(240, 240, 240);  // the system's face colour
    std::vector<Color> backColorHistory;
    Color nForeColor = RGB(0, 0, 0);
    std::shared_ptr<const Picture> picture;
    bool bAutoRedraw = false;
    Font font;
    std::optional<Region> outline;  // owned by the window once set
    int64_t nOutlineCount = 0;
    std::vector<headless::PrintedText> printed;
    double nCurrentX = 0, nCurrentY = 0;
};

}  // namespace platform
