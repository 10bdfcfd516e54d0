// Qt keys as the game's key-down handlers know them.
#pragma once

#include <QKeyEvent>
#include <cstdint>

namespace platform::qt {

// 13 for Enter (either one), the upper-case ASCII code for letters and digits, the
// system's usual virtual-key code for the other keys, 0 for a key it has none for.
int32_t KeyCodeOf(const QKeyEvent& event);

// vbShiftMask | vbCtrlMask | vbAltMask.
int32_t ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace platform::qt
