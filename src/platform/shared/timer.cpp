// A timer's interval and enabled flag: the bookkeeping every backend shares.
// Enabling (again) starts a countdown of the interval set now; an interval of 0
// (or less) never fires, as with the system's timer control.
#include "platform/timer.h"

namespace platform {

void Timer::SetInterval(int32_t nMilliseconds) {
    nInterval_ = nMilliseconds;
}
int32_t Timer::Interval() const {
    return nInterval_;
}

void Timer::SetEnabled(bool bEnabled) {
    bEnabled_ = bEnabled;
    RestartCountdown(bEnabled && nInterval_ > 0 ? nInterval_ : 0);
}
bool Timer::Enabled() const {
    return bEnabled_;
}

}  // namespace platform
