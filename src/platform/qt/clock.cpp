// The clock, sleeping, and the yield to the window system.
#include "platform/clock.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/process.h"
#include "platform/qt/handlers.h"
#include "platform/qt/resting_background.h"
#include "platform/qt/x11.h"
#include "platform/x11/compositor.h"
#include "platform/x11/connection_loss.h"
#include "platform/x11/overlay.h"
#include "platform/x11/stacking.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// A lost connection is noticed this soon even if the socket says nothing.
constexpr auto kWatchSlice = std::chrono::milliseconds(100);

// Waits until the deadline or until the X server goes away. Only the hang-up is
// asked for: events arriving are Qt's reader thread's business, and waking for
// them would turn the sleep into a spin.
void SleepWatching(xcb_connection_t* c, Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(c);
    for (;;) {
        if (const int nError = xcb_connection_has_error(c))
            qt::EndForLostConnection(nError);
        const auto now = Clock::now();
        if (now >= deadline)
            return;
        const auto slice = std::min<Clock::duration>(deadline - now, kWatchSlice);
        const auto nanoseconds =
            std::chrono::duration_cast<std::chrono::nanoseconds>(slice).count();
        const timespec timeout{static_cast<time_t>(nanoseconds / 1'000'000'000),
                               static_cast<long>(nanoseconds % 1'000'000'000)};
        pollfd watched{fd, POLLRDHUP, 0};
        if (ppoll(&watched, 1, &timeout, nullptr) > 0 &&
            (watched.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) != 0) {
            const int nError = xcb_connection_has_error(c);
            qt::EndForLostConnection(nError != 0 ? nError : XCB_CONN_ERROR);
        }
    }
}

}  // namespace

uint32_t timeGetTime() {
    const auto since = Clock::now().time_since_epoch();  // since boot
    const auto nMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(since);
    return static_cast<uint32_t>(nMilliseconds.count());  // wraps after 49.7 days
}

// Handles no event, but keeps an eye on the X server: when it goes away, the game
// ends at once instead of sleeping through the rest of a pause first.
void Sleep(uint32_t nMilliseconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(nMilliseconds);
    if (xcb_connection_t* c = qt::x11::Connection()) {
        // What the frame asked of the X server after its yield (a balloon shown or
        // moved) reaches it before the game sleeps; usually nothing is left to send.
        xcb_flush(c);
        SleepWatching(c, deadline);
        return;
    }
    std::this_thread::sleep_until(deadline);
}

// Handles what is waiting, then deletes the windows and controls let go of in the
// meantime (deferred deletes, which only an event loop would otherwise carry out).
// A yield from inside a handler leaves them to the outermost one, as the object
// whose event is being handled may be among them.
void DoEvents() {
    static int nDepth = 0;
    ++nDepth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qt::DeliverOverlayPresses();
    if (nDepth == 1)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    --nDepth;
    // A colour set since the last outline, and whatever else the handlers asked
    // of the X server, reach it before the game sleeps.
    qt::resting_background::PaintAtYield();
    qt::stacking::KeepOverlaysOnTop();
    qt::compositor::MarkNewFrames();
    qt::x11::Flush();
    RethrowHandlerFailure();  // a handler's failure goes on from its yield
}

}  // namespace platform
