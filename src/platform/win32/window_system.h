// The backend's one thread with the window system: window classes, the yield,
// and letting go of windows safely from inside their own messages.
#pragma once

#include "platform/handlers.h"
#include "platform/win32/system.h"

namespace platform::win32 {

inline constexpr const wchar_t* kFormClass = L"VPQForm";

HINSTANCE Instance();
// Registers the window classes; idempotent.
void RegisterClasses();

// Takes every message already waiting off the queue and dispatches it, then
// destroys the windows let go of meanwhile. Never waits. A handler's failure
// stops it and is thrown from here.
void HandleWaitingMessages();

// The window leaves the screen at once; it is destroyed once no message of it can
// be in the middle of being handled (at the next outermost yield).
void ReleaseWindow(HWND window);

// The icon of every form: set on those that exist and given to each new one.
void SetFormIcon(HICON icon);
HICON FormIcon();

// The shift state of the moment as the game's handlers receive it.
int32_t ShiftState();

}  // namespace platform::win32
