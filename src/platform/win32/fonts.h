// The game's fonts as GDI fonts, and text measured in them.
#pragma once

#include "platform/win32/system.h"

#include <string>

#include "platform/font.h"

namespace platform::win32 {

// One font object per distinct font, kept for the life of the process. The
// system maps the names itself ("ＭＳ Ｐゴシック" is a font of Japanese Windows;
// elsewhere its Shift-JIS character set picks a Japanese font of the same kind).
HFONT FontHandle(const Font& font);

// Pixels, on the screen.
SIZE TextExtent(const Font& font, const std::wstring& sText);
int LineHeight(const Font& font);

}  // namespace platform::win32
