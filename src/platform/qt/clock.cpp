// The clock, sleeping, and the yield to the window system.
#include "platform/clock.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/process.h"
#include "platform/qt/compositor.h"
#include "platform/qt/handlers.h"
#include "platform/qt/resting_background.h"
#include "platform/qt/stacking.h"
#include "platform/qt/x11.h"
#include "platform/x11/connection_loss.h"
#include "platform/x11/overlay.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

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
        platform::x11::SleepWatching(c, deadline);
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
    x11::DeliverOverlayPresses();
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
