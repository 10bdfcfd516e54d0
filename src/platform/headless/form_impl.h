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
    bool bVisible = false;
    int64_t nStackOrder = 0;  // higher: nearer the front
    std::vector<Color> backColorHistory;
    std::optional<Region> outline;  // owned by the window once set
    int64_t nOutlineCount = 0;
    std::vector<headless::PrintedText> printed;
};

}  // namespace platform
