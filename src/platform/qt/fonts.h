// The fonts the game names, mapped onto installed fonts of the same metrics.
#pragma once

#include <QFont>

#include "platform/font.h"

namespace platform::qt {

// Registers the substitutes; called once at start-up, after the application exists.
void InstallFontSubstitutes();

QFont ToQFont(const Font& font);

}  // namespace platform::qt
