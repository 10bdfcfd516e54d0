/*
 * Passes requests about Qt widgets on to platform::x11, pairing a widget's X window id with the
 * connection Qt itself opened. The connection is looked up afresh on every call, so nothing is
 * cached here. The marking calls and Flush skip their work when there is none, while DeviceScale
 * asks Qt alone.
 */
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

// winId() makes Qt create the native window if the widget has none yet, so an id exists even
// before the window is mapped.
uint32_t IdOf(const QWidget& window) {
    return static_cast<uint32_t>(window.winId());
}

}  // namespace

xcb_connection_t* Connection() {
    // qGuiApp is null until the application object exists, and the interface is null on a platform
    // other than X11.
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
    // Rounds to the nearest whole factor, at least 1: 1.25 gives 1, 1.5 gives 2, and 0.4 would
    // round to 0 but gives 1.
    return std::max(1, qRound(nRatio));
}

void MarkDialog(QWidget& window) {
    if (xcb_connection_t* c = Connection())
        platform::x11::MarkDialog(c, IdOf(window));
}

KeyboardHolder KeyboardHolderNow() {
    xcb_connection_t* c = Connection();
    // Without X11, Qt's own focus window decides, and the answer is never Nobody.
    if (c == nullptr)
        return QGuiApplication::focusWindow() != nullptr ? KeyboardHolder::ThisProgram
                                                         : KeyboardHolder::AnotherProgram;
    switch (platform::x11::KeyboardFocusHolder(c)) {
        case platform::x11::FocusHolder::Nobody:
            return KeyboardHolder::Nobody;
        case platform::x11::FocusHolder::ThisClient:
            return KeyboardHolder::ThisProgram;
        case platform::x11::FocusHolder::AnotherClient:
            break;
    }
    // Also the answer for a value that no case names.
    return KeyboardHolder::AnotherProgram;
}

void TakeFocusFromNobody(const QWidget& window) {
    platform::x11::SetKeyboardFocus(Connection(), IdOf(window));
}

void InternAtoms() {
    platform::x11::InternAtoms(Connection());
}

std::optional<int> WorkAreaBottom(const QRect& monitor) {
    return platform::x11::WorkAreaBottom(
        Connection(), {monitor.x(), monitor.y(), monitor.width(), monitor.height()});
}

}  // namespace platform::qt::x11
