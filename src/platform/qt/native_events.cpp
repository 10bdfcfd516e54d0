#include "platform/qt/native_events.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>

#include "platform/x11/overlay.h"
#include "platform/x11/stacking.h"

namespace platform::qt {

namespace {

// An overlay's press goes on to Qt as well, which knows no such window and only
// takes its time and button state: the time of a menu's pointer grab must not
// lie before the press that opened the menu, or the server refuses the grab.
class NativeEvents : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (platform::x11::stacking::Hear(event))
            return true;
        const xcb_button_press_event_t* press = platform::x11::OverlayPress(event);
        // As Qt does for its own windows: a modal box takes every click, and a
        // click outside an open menu only closes it.
        if (press == nullptr || QApplication::activeModalWidget() != nullptr)
            return false;
        if (QApplication::activePopupWidget() != nullptr) {
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            return false;
        }
        platform::x11::KeepOverlayPress(*press);
        return false;
    }
};

}  // namespace

void HearNativeEvents() {
    static bool bHearing = false;
    if (bHearing || QCoreApplication::instance() == nullptr)
        return;
    bHearing = true;
    // As long-lived as the application, which is never destroyed either.
    QCoreApplication::instance()->installNativeEventFilter(new NativeEvents);
}

}  // namespace platform::qt
