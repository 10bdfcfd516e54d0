// The native side of a form, for tests that look at it through the X server.
#pragma once

#include <cstdint>

#include "platform/form.h"

namespace platform::qt {

// The X window of the form (its client window, the one the outline is set on).
uint32_t NativeWindowId(const Form& form);

}  // namespace platform::qt
