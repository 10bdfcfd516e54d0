// The clock, sleeping, and the yield to the window system.
#include "platform/clock.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/x11.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <thread>

namespace platform {

uint32_t timeGetTime() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();  // since boot
    const auto nMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(since);
    return static_cast<uint32_t>(nMilliseconds.count());  // wraps after 49.7 days
}

void Sleep(uint32_t nMilliseconds) {
    // What the frame asked of the X server after its yield (a balloon shown or
    // moved) reaches it before the game sleeps; usually nothing is left to send.
    qt::x11::Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}

// Handles what is waiting, then deletes the windows and controls let go of in the
// meantime (deferred deletes, which only an event loop would otherwise carry out).
// A yield from inside a handler leaves them to the outermost one, as the object
// whose event is being handled may be among them.
void DoEvents() {
    static int nDepth = 0;
    ++nDepth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (nDepth == 1)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    --nDepth;
    // A colour set since the last outline, and whatever else the handlers asked
    // of the X server, reach it before the game sleeps.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<qt::FormWidget*>(window))
            form->RepaintColourOnServer();
    }
    qt::x11::Flush();
}

}  // namespace platform
