// The native child controls of a form: push buttons and edit boxes.
#pragma once

#include "platform/win32/system.h"

#include "platform/control_place.h"

namespace platform::win32 {

// Runs the OnClick of the push button that is this window.
void ClickButton(HWND button);

// Places a child control on its form; twips to pixels.
void PlaceChild(HWND control, const tControlPlace& place);

}  // namespace platform::win32
