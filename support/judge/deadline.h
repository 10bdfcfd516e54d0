// Waiting for a condition with a deadline: asked again and again until it holds
// or the time is up, never a fixed pause that hopes the machine keeps a pace.
#pragma once

#include <chrono>
#include <thread>

namespace judge {

using tClock = std::chrono::steady_clock;

// True once the condition holds; false when the deadline passed first. The
// condition is asked once more at the deadline, so a slow poll loses nothing.
template <class Condition>
bool WaitUntil(tClock::time_point deadline, Condition&& condition,
               std::chrono::milliseconds poll = std::chrono::milliseconds(20)) {
    for (;;) {
        if (condition())
            return true;
        const auto now = tClock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<tClock::duration>(poll, deadline - now));
    }
}

}  // namespace judge
