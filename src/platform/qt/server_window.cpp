/*
 * Sends X requests for a widget's native window straight through xcb: its bounding shape,
 * background pixel, fills and event mask. SetOutline, ClearOutline and SetExposeEvents first call
 * Follow, which drops cached state when the native id has changed. SetOutline skips an outline
 * already sent and, for a server-painted window, also sets the background and calls Fill. Fill
 * reuses one graphics context and resends its colour only when that changes.
 */
#include "platform/qt/server_window.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/qt/x11.h"

namespace platform::qt {

namespace {

// The program's windows use the screen's true-colour visual: 8 bits a channel.
uint32_t PixelOf(const QColor& colour) {
    // Red 255, green 128, blue 0 gives 0xFFFF8000; the top byte is always set.
    return 0xFF000000u | (static_cast<uint32_t>(colour.red()) << 16) |
           (static_cast<uint32_t>(colour.green()) << 8) | static_cast<uint32_t>(colour.blue());
}

xcb_window_t IdOf(const QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

void SetBackgroundNone(xcb_connection_t* c, xcb_window_t window) {
    const uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &none);
}

}  // namespace

ServerWindow::~ServerWindow() {
    // Still 0 when no Fill got as far as creating a context.
    if (nGc_ == 0)
        return;
    if (xcb_connection_t* c = x11::Connection())
        xcb_free_gc(c, nGc_);
}

void ServerWindow::Follow(QWidget& window) {
    const xcb_window_t id = IdOf(window);
    if (id == nWindow_)
        return;
    // The new native window has neither the old outline nor the old event mask. The graphics
    // context stays: it depends on root and depth, not on one window.
    nWindow_ = id;
    bOutlineKnown_ = false;
    bQtEventMaskKnown_ = false;
}

bool ServerWindow::SetOutline(QWidget& window, const std::vector<DeviceRect>& rects,
                              bool bServerPaints, const QColor& colour) {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr)
        return false;
    Follow(window);
    // Order counts: the same rectangles listed differently are sent again.
    if (bOutlineKnown_ && rects == outline_)
        return false;
    outline_ = rects;
    bOutlineKnown_ = true;

    std::vector<xcb_rectangle_t> sent;
    sent.reserve(rects.size());
    // The protocol carries 16-bit values, so positions must fit -32768 to 32767 and sizes 0 to
    // 65535.
    for (const DeviceRect& r : rects)
        sent.push_back({static_cast<int16_t>(r.x), static_cast<int16_t>(r.y),
                        static_cast<uint16_t>(r.width), static_cast<uint16_t>(r.height)});
    if (bServerPaints)
        SetBackgroundNone(c, nWindow_);  // what the outline uncovers is not painted yet
    // The banded flag promises sorted rectangles, which the caller must supply. An empty list
    // hides the whole window, unlike ClearOutline, which removes the shape.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                         nWindow_, 0, 0, static_cast<uint32_t>(sent.size()), sent.data());
    if (bServerPaints) {
        SetBackground(window, colour);  // for what later uncovers the window
        Fill(window, colour);
    }
    return true;
}

void ServerWindow::ClearOutline(QWidget& window) {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr)
        return;
    Follow(window);
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, nWindow_, 0, 0, XCB_PIXMAP_NONE);
    // Makes the next SetOutline send its rectangles even if they equal the ones last cached.
    bOutlineKnown_ = false;
}

void ServerWindow::SetBackground(QWidget& window, const QColor& colour) {
    if (xcb_connection_t* c = x11::Connection()) {
        const uint32_t pixel = PixelOf(colour);
        xcb_change_window_attributes(c, IdOf(window), XCB_CW_BACK_PIXEL, &pixel);
    }
}

void ServerWindow::Fill(QWidget& window, const QColor& colour) {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr || !window.isVisible())
        return;  // a window being mapped is painted from its background
    const uint32_t pixel = PixelOf(colour);
    if (nGc_ == 0) {
        nGc_ = xcb_generate_id(c);
        // Values follow the mask bits from lowest to highest: the foreground, then graphics
        // exposures, switched off.
        const uint32_t values[] = {pixel, 0};
        xcb_create_gc(c, nGc_, IdOf(window), XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
    } else if (!bGcColourKnown_ || nGcPixel_ != pixel) {
        xcb_change_gc(c, nGc_, XCB_GC_FOREGROUND, &pixel);
    }
    bGcColourKnown_ = true;
    nGcPixel_ = pixel;
    // The whole window, at any scale: the server cuts it to what the outline shows.
    const xcb_rectangle_t all{0, 0, 0x7FFF, 0x7FFF};
    xcb_poly_fill_rectangle(c, IdOf(window), nGc_, 1, &all);
}

bool ServerWindow::IsOverlay(QWidget& window) {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr)
        return false;
    // Waits for the server's answer, a full round trip. A failed request gives null and counts as
    // no overlay.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, IdOf(window)), nullptr);
    const bool bOverlay = attributes != nullptr && attributes->override_redirect != 0;
    std::free(attributes);
    return bOverlay;
}

void ServerWindow::SetExposeEvents(QWidget& window, bool bWanted) {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr)
        return;
    Follow(window);
    if (!bQtEventMaskKnown_) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, nWindow_), nullptr);
        // The mask stays unknown, so the next call asks again.
        if (attributes == nullptr)
            return;
        // This program's own mask, read once per native window before it is changed here, so that
        // exposures can be turned off and on without losing Qt's other events.
        nQtEventMask_ = attributes->your_event_mask;
        std::free(attributes);
        bQtEventMaskKnown_ = true;
    }
    // The request replaces the whole mask, so it must carry the other bits too.
    const uint32_t mask = bWanted ? nQtEventMask_ | XCB_EVENT_MASK_EXPOSURE
                                  : nQtEventMask_ & ~uint32_t{XCB_EVENT_MASK_EXPOSURE};
    xcb_change_window_attributes(c, nWindow_, XCB_CW_EVENT_MASK, &mask);
}

}  // namespace platform::qt
