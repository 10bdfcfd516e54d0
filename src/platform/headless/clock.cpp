// Virtual time and the yield: the clock moves only by Sleep and by the tests.
#include "platform/clock.h"

#include "platform/headless/system.h"

namespace platform {

using headless::TheSession;

uint32_t timeGetTime() {
    return TheSession().nClock;
}

void Sleep(uint32_t milliseconds) {
    TheSession().sleepLog.push_back(milliseconds);
    TheSession().nClock += milliseconds;  // wraps at 2^32 like the real count
}

void DoEvents() {
    ++TheSession().nYields;
    // A copy: the hook may replace itself or Reset the session while it runs.
    if (auto hook = TheSession().yieldHook)
        hook();
    headless::DeliverQueuedInput();
    headless::FireDueTimers();
    RethrowHandlerFailure();  // a handler's failure goes on from its yield
}

}  // namespace platform

namespace platform::headless {

void SetClock(uint32_t nMilliseconds) {
    TheSession().nClock = nMilliseconds;
}
uint32_t Clock() {
    return TheSession().nClock;
}
void AdvanceClock(uint32_t nMilliseconds) {
    TheSession().nClock += nMilliseconds;
}
const std::vector<uint32_t>& SleepLog() {
    return TheSession().sleepLog;
}
int64_t YieldCount() {
    return TheSession().nYields;
}
void SetYieldHook(std::function<void()> hook) {
    TheSession().yieldHook = std::move(hook);
}

}  // namespace platform::headless
