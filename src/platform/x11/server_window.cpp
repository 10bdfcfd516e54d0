#include "platform/x11/server_window.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "platform/x11/reply.h"

namespace platform::x11 {

namespace {

// The program's windows use a true-colour visual of 8 bits a channel: the
// screen's own, or, for an overlay, one with alpha, which is always opaque.
uint32_t PixelOf(uint32_t nRgb) {
    return 0xFF000000u | (nRgb & 0xFFFFFFu);
}

xcb_window_t IdOf(const ServerTarget& window) {
    return window.id;
}

void SetBackgroundNone(xcb_connection_t* c, xcb_window_t window) {
    const uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &none);
}

}  // namespace

ServerWindow::~ServerWindow() {
    xcb_connection_t* c = c_;
    if (c == nullptr)
        return;
    if (nGc_ != 0)
        xcb_free_gc(c, nGc_);
    if (nPixmap_ != 0)
        xcb_free_pixmap(c, nPixmap_);
}

void ServerWindow::Follow(const ServerTarget& window) {
    const xcb_window_t id = IdOf(window);
    if (id == nWindow_ && window.c == c_)
        return;
    c_ = window.c;
    nWindow_ = id;
    bOutlineKnown_ = false;
    bBlank_ = false;
    bQtEventMaskKnown_ = false;
    nDepth_ = 0;
    // A graphics context serves drawables of one depth: the new window gets its own.
    if (nGc_ != 0) {
        if (window.c != nullptr)
            xcb_free_gc(window.c, nGc_);
        nGc_ = 0;
        bGcColourKnown_ = false;
    }
}

// Asked of the server once a native window: Qt gives an overlay a visual with
// alpha where the screen has one, and the screen's own elsewhere.
uint8_t ServerWindow::Depth(const ServerTarget& window) {
    Follow(window);
    if (nDepth_ != 0)
        return nDepth_;
    if (window.nOverlayDepth != 0) {
        nDepth_ = window.nOverlayDepth;
        return nDepth_;
    }
    xcb_connection_t* c = window.c;
    if (c == nullptr)
        return 0;
    const auto geometry =
        xcb_reply::Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, nWindow_), nullptr));
    nDepth_ = geometry != nullptr ? geometry->depth : 0;
    return nDepth_;
}

bool ServerWindow::SetOutline(const ServerTarget& window, const std::vector<Rect>& rects,
                              bool bServerPaints) {
    xcb_connection_t* c = window.c;
    if (c == nullptr)
        return false;
    Follow(window);
    if (bOutlineKnown_ && rects == outline_)
        return false;
    outline_ = rects;
    bOutlineKnown_ = true;
    if (bBlank_)
        return false;  // for Unblank
    Send(c, bServerPaints);
    return true;
}

void ServerWindow::Send(xcb_connection_t* c, bool bServerPaints) {
    const std::vector<Rect>& rects = outline_;
    std::vector<xcb_rectangle_t> sent;
    sent.reserve(rects.size());
    for (const Rect& r : rects)
        sent.push_back({static_cast<int16_t>(r.x), static_cast<int16_t>(r.y),
                        static_cast<uint16_t>(r.width), static_cast<uint16_t>(r.height)});
    if (bServerPaints)
        SetBackgroundNone(c, nWindow_);  // what the outline uncovers is not painted yet
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                         nWindow_, 0, 0, static_cast<uint32_t>(sent.size()), sent.data());
}

void ServerWindow::Blank(const ServerTarget& window) {
    xcb_connection_t* c = window.c;
    if (c == nullptr)
        return;
    Follow(window);
    if (bBlank_)
        return;
    // One pixel beyond the window's corner, which the server cuts away: no pixel
    // shows. Mutter takes an outline of no rectangles for none at all, and would
    // go on showing the last one.
    const xcb_rectangle_t beyond{-1, -1, 1, 1};
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                         nWindow_, 0, 0, 1, &beyond);
    bBlank_ = true;
}

bool ServerWindow::Unblank(const ServerTarget& window) {
    xcb_connection_t* c = window.c;
    if (c == nullptr)
        return false;
    Follow(window);
    if (!bBlank_)
        return false;
    bBlank_ = false;
    if (!bOutlineKnown_) {
        ClearOutline(window);
        return true;
    }
    Send(c, true);
    return true;
}

void ServerWindow::ClearOutline(const ServerTarget& window) {
    xcb_connection_t* c = window.c;
    if (c == nullptr)
        return;
    Follow(window);
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, nWindow_, 0, 0, XCB_PIXMAP_NONE);
    bOutlineKnown_ = false;
    bBlank_ = false;
}

void ServerWindow::SetBackground(const ServerTarget& window, uint32_t nRgb) {
    if (xcb_connection_t* c = window.c) {
        const uint32_t pixel = PixelOf(nRgb);
        xcb_change_window_attributes(c, IdOf(window), XCB_CW_BACK_PIXEL, &pixel);
    }
}

void ServerWindow::Fill(const ServerTarget& window, uint32_t nRgb) {
    xcb_connection_t* c = window.c;
    if (c == nullptr || !window.bShown)
        return;  // a window being mapped is painted from its background
    Follow(window);
    const uint32_t pixel = PixelOf(nRgb);
    if (nGc_ == 0) {
        nGc_ = xcb_generate_id(c);
        const uint32_t values[] = {pixel, 0};
        xcb_create_gc(c, nGc_, IdOf(window), XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
    } else if (!bGcColourKnown_ || nGcPixel_ != pixel) {
        xcb_change_gc(c, nGc_, XCB_GC_FOREGROUND, &pixel);
    }
    bGcColourKnown_ = true;
    nGcPixel_ = pixel;
    // The whole window in device pixels; the server cuts it to what the outline
    // shows. Never larger: the server reports the damage of a fill to compositors
    // in 16-bit screen coordinates, and a rectangle that overflows them once moved
    // to the window's place is reported as no damage at all, so a compositor
    // would never show the new pixels (picom: contract.qt.desktop.picom, ServerWork.*).
    const xcb_rectangle_t all{0, 0, static_cast<uint16_t>(window.nWidth),
                              static_cast<uint16_t>(window.nHeight)};
    xcb_poly_fill_rectangle(c, IdOf(window), nGc_, 1, &all);
}

bool ServerWindow::CanHoldImage(const ServerTarget& window, int nWidth, int nHeight) {
    xcb_connection_t* c = window.c;
    if (c == nullptr || nWidth <= 0 || nHeight <= 0)
        return false;
    // An image of 32-bit pixels, 0xAARRGGBB, is the window's own pixels as they
    // are: 24 bits of colour (the alpha byte is ignored) or 32 with alpha.
    const uint8_t nDepth = Depth(window);
    if (nDepth != 24 && nDepth != 32)
        return false;
    bool bThirtyTwoBits = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c)); it.rem > 0;
         xcb_format_next(&it))
        if (it.data->depth == nDepth)
            bThirtyTwoBits = it.data->bits_per_pixel == 32;
    const uint64_t nBytes =
        uint64_t{4} * static_cast<uint64_t>(nWidth) * static_cast<uint64_t>(nHeight);
    return bThirtyTwoBits && nBytes + 64 <= uint64_t{4} * xcb_get_maximum_request_length(c);
}

void ServerWindow::SetBackgroundImage(const ServerTarget& window, const uint32_t* pixels,
                                      int nWidth, int nHeight) {
    xcb_connection_t* c = window.c;
    if (c == nullptr)
        return;
    const uint8_t nDepth = Depth(window);
    if (nPixmap_ != 0)
        xcb_free_pixmap(c, nPixmap_);
    nPixmap_ = xcb_generate_id(c);
    const xcb_window_t id = IdOf(window);
    // Of the window's depth: a background pixmap and the window's graphics
    // context match the window's depth or the server refuses them.
    xcb_create_pixmap(c, nDepth, nPixmap_, id, static_cast<uint16_t>(nWidth),
                      static_cast<uint16_t>(nHeight));
    if (nGc_ == 0) {
        nGc_ = xcb_generate_id(c);
        const uint32_t values[] = {0, 0};
        xcb_create_gc(c, nGc_, id, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
        bGcColourKnown_ = true;
        nGcPixel_ = 0;
    }
    const auto nBytes =
        uint32_t{4} * static_cast<uint32_t>(nWidth) * static_cast<uint32_t>(nHeight);
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, nPixmap_, nGc_, static_cast<uint16_t>(nWidth),
                  static_cast<uint16_t>(nHeight), 0, 0, 0, nDepth, nBytes,
                  reinterpret_cast<const uint8_t*>(pixels));
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXMAP, &nPixmap_);
}

void ServerWindow::Repaint(const ServerTarget& window) {
    xcb_connection_t* c = window.c;
    if (c != nullptr && window.bShown)
        xcb_clear_area(c, 0, IdOf(window), 0, 0, 0, 0);
}

bool ServerWindow::IsOverlay(const ServerTarget& window) {
    xcb_connection_t* c = window.c;
    if (c == nullptr || window.nOverlayDepth == 0)
        return false;
    const auto attributes = xcb_reply::Own(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, IdOf(window)), nullptr));
    return attributes != nullptr && attributes->override_redirect != 0;
}

void ServerWindow::SetExposeEvents(const ServerTarget& window, bool bWanted) {
    xcb_connection_t* c = window.c;
    if (c == nullptr || window.nOverlayDepth != 0)
        return;
    Follow(window);
    if (!bQtEventMaskKnown_) {
        const auto attributes = xcb_reply::Own(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, nWindow_), nullptr));
        if (attributes == nullptr)
            return;
        nQtEventMask_ = attributes->your_event_mask;
        bQtEventMaskKnown_ = true;
    }
    const uint32_t mask = bWanted ? nQtEventMask_ | XCB_EVENT_MASK_EXPOSURE
                                  : nQtEventMask_ & ~uint32_t{XCB_EVENT_MASK_EXPOSURE};
    xcb_change_window_attributes(c, nWindow_, XCB_CW_EVENT_MASK, &mask);
}

}  // namespace platform::x11
