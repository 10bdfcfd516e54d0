/*
 * Sleeps in slices of at most 100 ms, checking xcb's error state before each and the socket for a
 * hang-up during it, so a dead X server ends the process before the deadline. Both checks end in
 * the same exit with status 1. The message parser stands apart and only turns error text into a
 * code.
 */
#include "platform/x11/connection_loss.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace platform::x11 {

namespace {

using Clock = std::chrono::steady_clock;

// A lost connection is noticed this soon even if the socket says nothing.
constexpr auto kWatchSlice = std::chrono::milliseconds(100);

}  // namespace

void EndForLostConnection(int nError) {
    std::fprintf(stderr, "The X11 connection broke (error %d). Did the X11 server die?\n", nError);
    // _Exit does not flush stdio, so buffered output has to go out here.
    std::fflush(nullptr);
    std::_Exit(1);  // nothing is left to send to a server that is gone
}

int LostConnectionCode(const std::string& sMessage) {
    for (const char* word : {"(code ", "(error "}) {
        // The last match counts, and "(code " is tried first; if no positive number follows it,
        // "(error " gets its turn.
        const std::size_t at = sMessage.rfind(word);
        if (at == std::string::npos)
            continue;
        const int code = std::atoi(sMessage.c_str() + at + std::strlen(word));
        if (code > 0)
            return code;
    }
    return XCB_CONN_ERROR;
}

void SleepWatching(xcb_connection_t* c, Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(c);
    for (;;) {
        if (const int nError = xcb_connection_has_error(c))
            EndForLostConnection(nError);
        const auto now = Clock::now();
        if (now >= deadline)
            return;
        const auto slice = std::min<Clock::duration>(deadline - now, kWatchSlice);
        const auto nanoseconds =
            std::chrono::duration_cast<std::chrono::nanoseconds>(slice).count();
        const timespec timeout{static_cast<time_t>(nanoseconds / 1'000'000'000),
                               static_cast<long>(nanoseconds % 1'000'000'000)};
        pollfd watched{fd, POLLRDHUP, 0};
        // A timeout gives 0 and an interrupting signal -1; either way the loop measures the
        // remaining time afresh.
        if (ppoll(&watched, 1, &timeout, nullptr) > 0 &&
            (watched.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) != 0) {
            const int nError = xcb_connection_has_error(c);
            EndForLostConnection(nError != 0 ? nError : XCB_CONN_ERROR);
        }
    }
}

}  // namespace platform::x11
