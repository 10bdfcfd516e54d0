// The clock, sleeping, and the yield to the window system.
#include "platform/win32/system.h"

#include "platform/clock.h"
#include "platform/win32/window_system.h"

namespace platform {

uint32_t timeGetTime() {
    return ::timeGetTime();  // milliseconds since the system started; wraps after 49.7 days
}

void Sleep(uint32_t nMilliseconds) {
    ::Sleep(nMilliseconds);  // takes no message off the queue
}

void DoEvents() {
    win32::HandleWaitingMessages();
}

}  // namespace platform
