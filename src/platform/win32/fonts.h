// The game's fonts as GDI fonts, and text measured in them.
#pragma once

#include "platform/win32/system.h"

#include <string>

#include "platform/font.h"

namespace platform::win32 {

// One font object per distinct font, kept for the life of the process. The
// system maps the names itself ("ＭＳ Ｐゴシック" is a font of Japanese Windows;
// elsewhere its Shift-JIS character set picks a Japanese font of the same kind).
// The font is made at the monitor's scale (scale.h): text is drawn at the device's
// own resolution, never enlarged.
HFONT FontHandle(const Font& font);
// The same font at the scale of the moment (after a change of scale); the
// handle itself if it is none of these fonts.
HFONT AtCurrentScale(HFONT handle);

// Game pixels, measured at the device's resolution: what is drawn fits in them.
double TextWidth(const Font& font, const std::wstring& sText);
double LineHeight(const Font& font);

}  // namespace platform::win32
