// A font as the game names it. The platform maps the system's names ("ＭＳ Ｐゴシック",
// "ＭＳ Ｐ明朝", "Times New Roman") onto installed fonts drawn to the same metrics.
#pragma once

#include <string>

namespace platform {

struct Font {
    std::string sName = "ＭＳ Ｐゴシック";
    double nSize = 9.0;  // points
    bool bBold = false;
    int nCharset = 128;  // Shift-JIS; informational
    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace platform
