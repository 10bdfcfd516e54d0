#include "platform/qt/x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/x11/atoms.h"
#include "platform/x11/struts.h"
#include "platform/x11/window_manager.h"

namespace platform::qt::x11 {

namespace {

uint32_t IdOf(const QWidget& window) {
    return static_cast<uint32_t>(window.winId());
}

}  // namespace

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

void MarkSkipTaskbarBeforeMap(QWidget& window) {
    if (xcb_connection_t* c = Connection())
        platform::x11::MarkSkipTaskbarBeforeMap(c, IdOf(window));
}

void RequestSkipTaskbarAfterMap(QWidget& window) {
    if (xcb_connection_t* c = Connection())
        platform::x11::RequestSkipTaskbarAfterMap(c, IdOf(window));
}

void Flush() {
    if (xcb_connection_t* c = Connection())
        xcb_flush(c);
}

// An overlay's widget has no window of Qt's: it lies on the stage, the primary
// monitor, and has its scale.
int DeviceScale(const QWidget& window) {
    const QWindow* handle = window.window()->windowHandle();
    const QScreen* screen = handle == nullptr ? QGuiApplication::primaryScreen() : nullptr;
    const qreal nRatio = handle   ? handle->devicePixelRatio()
                         : screen ? screen->devicePixelRatio()
                                  : window.devicePixelRatioF();
    return std::max(1, qRound(nRatio));
}

void MarkDialog(QWidget& window) {
    if (xcb_connection_t* c = Connection())
        platform::x11::MarkDialog(c, IdOf(window));
}

bool KeyboardFocusIn(const std::vector<QWidget*>& windows) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return QGuiApplication::focusWindow() != nullptr;
    const uint32_t focus = platform::x11::KeyboardFocus(c);
    if (focus == 0)
        return false;
    for (QWidget* window : windows) {
        if (IdOf(*window) == focus)
            return true;
    }
    return false;
}

void InternAtoms() {
    platform::x11::InternAtoms(Connection());
}

std::optional<int> WorkAreaBottom(const QRect& monitor) {
    return platform::x11::WorkAreaBottom(
        Connection(), {monitor.x(), monitor.y(), monitor.width(), monitor.height()});
}

}  // namespace platform::qt::x11
