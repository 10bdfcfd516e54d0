/*
 * Passes the forms' overlays to the X11 stacking code by native window id; without a connection, a
 * shown overlay is not reported.
 */
#include "platform/qt/stacking.h"

#include "platform/qt/form_widget.h"
#include "platform/qt/native_events.h"
#include "platform/qt/x11.h"
#include "platform/x11/stacking.h"

namespace platform::qt::stacking {

void OverlayShown(FormWidget& window) {
    if (xcb_connection_t* c = x11::Connection()) {
        // Asked at every showing, but the filter is installed only once.
        HearNativeEvents();
        platform::x11::stacking::OverlayShown(c, window.NativeId());
    }
}

void OverlayHidden(FormWidget& window) {
    platform::x11::stacking::OverlayHidden(window.NativeId());
}

void KeepOverlaysOnTop() {
    platform::x11::stacking::KeepOverlaysOnTop(x11::Connection());
}

}  // namespace platform::qt::stacking
