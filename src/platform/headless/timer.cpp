// Timers count virtual time and fire only inside DoEvents, once due.
#include "platform/timer.h"

#include <algorithm>

#include "platform/headless/system.h"

namespace platform {

struct Timer::Impl {
    uint64_t nId = 0;
    int32_t nCountdownInterval = 0;  // of the countdown running now; 0: none runs
    uint32_t nDueAt = 0;
};

Timer::Timer(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {
    impl_->nId = headless::Live().timers.Add(*this);
}
Timer::~Timer() {
    headless::Live().timers.Remove(impl_->nId);
}

void Timer::RestartCountdown(int32_t nMilliseconds) {
    impl_->nCountdownInterval = nMilliseconds;
    if (nMilliseconds > 0)
        impl_->nDueAt = headless::TheSession().nClock + static_cast<uint32_t>(nMilliseconds);
}

}  // namespace platform

namespace platform::headless {

namespace {

// Milliseconds past due (wrap-safe); negative while still counting down.
int32_t Overdue(const Timer::Impl& timer) {
    return static_cast<int32_t>(TheSession().nClock - timer.nDueAt);
}

bool IsDue(const Timer::Impl& timer) {
    return timer.nCountdownInterval > 0 && Overdue(timer) >= 0;
}

}  // namespace

// Each due timer fires once, the longest overdue first (ties: oldest timer). Its
// next countdown is set before its handler runs, so the handler may disable or
// re-enable it; one that is still behind fires again at the next DoEvents.
void FireDueTimers() {
    std::vector<std::pair<int32_t, uint64_t>> due;  // (-overdue, id): sorts as wanted
    for (Timer* timer : Live().timers.InOrder())
        if (IsDue(timer->impl()))
            due.emplace_back(-Overdue(timer->impl()), timer->impl().nId);
    std::sort(due.begin(), due.end());

    for (auto& [nNegOverdue, nId] : due) {
        if (HandlerFailed())
            return;                              // the others stay due for the next DoEvents
        Timer* timer = Live().timers.Find(nId);  // an earlier handler may have destroyed it
        if (timer == nullptr || !IsDue(timer->impl()))
            continue;
        timer->impl().nDueAt += static_cast<uint32_t>(timer->impl().nCountdownInterval);
        CallHandler(timer->OnTimer);
    }
}

TimerState Inspect(const Timer& timer) {
    return {timer.Interval(), timer.Enabled(), timer.impl().nDueAt};
}

}  // namespace platform::headless
