// What the X server keeps for a form's window and does for it without Qt: the
// window's outline (its bounding shape), and, for a window without controls, its
// painting: from its colour, or from an image of its picture, text and lines.
//
// The cost of both grows with the outline, never with its square:
// - an outline goes out as one ShapeRectangles request, y-x banded (the server
//   takes the rectangles as they are instead of sorting them), cut to the window,
//   and only when the server does not have it already;
// - the server does not repaint what a new outline uncovers from the window's
//   background (clipping every uncovered box against every box of the outline):
//   the background is None while the outline changes, and one fill of the whole
//   window, clipped by the server to the outline once, paints it afterwards. A
//   new colour is one change of the window's graphics context and that fill.
//   A window with a picture has it as its background pixmap, sent once a change.
// Such a window asks for no Expose events: nobody paints it but the server.
//
// Every call does nothing without a connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/x11/screen.h"

namespace platform::x11 {

// The window the calls below are for, as its owner knows it at the call.
struct ServerTarget {
    xcb_connection_t* c = nullptr;
    uint32_t id = 0;
    uint8_t nOverlayDepth = 0;    // an overlay's own window knows its depth; 0 otherwise
    bool bShown = false;          // mapped
    int nWidth = 0, nHeight = 0;  // in device pixels
};

class ServerWindow {
  public:
    ServerWindow() = default;
    ~ServerWindow();
    ServerWindow(const ServerWindow&) = delete;
    ServerWindow& operator=(const ServerWindow&) = delete;

    // Sets the window's outline to these y-x banded rectangles, which lie inside
    // the window; sends nothing when the server has this outline already.
    // Returns whether the outline changed. For a window the server paints, the
    // background is None from here on: the caller gives it back and paints.
    bool SetOutline(const ServerTarget& window, const std::vector<Rect>& rects, bool bServerPaints);
    // Takes the outline away: the window shows whole again, as a new one does.
    void ClearOutline(const ServerTarget& window);
    // Shows nothing of the window, which stays mapped: a compositor takes an
    // outline of no pixels and the old one back within a frame, where unmapping
    // and mapping again may cost it several. Outlines set meanwhile are kept for
    // Unblank, which sends the last one and returns whether it sent anything.
    void Blank(const ServerTarget& window);
    bool Unblank(const ServerTarget& window);
    bool IsBlank() const { return bBlank_; }
    bool HasOutline() const { return bOutlineKnown_; }

    // The colour (0xRRGGBB) the server fills exposed parts of the window with,
    // also while the program sleeps (a window just mapped shows it at once).
    void SetBackground(const ServerTarget& window, uint32_t nRgb);
    // Paints the whole shown window in this colour now: one fill, clipped by the
    // server to the outline.
    void Fill(const ServerTarget& window, uint32_t nRgb);

    // A window with a picture, text or lines but no controls: the server paints it
    // from this image, its background, whatever uncovers it. False when the image
    // cannot be the window's background (the window's pixels are not 32 bits, or
    // it is too large for one request); its owner must paint the window then.
    bool CanHoldImage(const ServerTarget& window, int nWidth, int nHeight);
    // The image's pixels are 32 bits each, 0xFFRRGGBB, row after row.
    void SetBackgroundImage(const ServerTarget& window, const uint32_t* pixels, int nWidth,
                            int nHeight);
    // Paints the whole shown window from its background image now.
    void Repaint(const ServerTarget& window);

    // Whether the window is an overlay on the server now: one the window manager
    // leaves alone (override-redirect), which the program places, stacks and
    // shows itself.
    static bool IsOverlay(const ServerTarget& window);

    // Whether Qt hears of a window's exposures: a window the server paints needs
    // no Expose event, and each one would wake Qt's reader thread for nothing.
    // An overlay's own window never asks for them.
    void SetExposeEvents(const ServerTarget& window, bool bWanted);

  private:
    xcb_connection_t* c_ = nullptr;
    uint32_t nWindow_ = 0;  // the native window the state below belongs to
    bool bOutlineKnown_ = false;
    std::vector<Rect> outline_;
    bool bBlank_ = false;  // the server holds an empty outline, outline_ is for later
    uint32_t nGc_ = 0;
    uint32_t nPixmap_ = 0;
    bool bGcColourKnown_ = false;
    uint32_t nGcPixel_ = 0;
    uint32_t nQtEventMask_ = 0;
    bool bQtEventMaskKnown_ = false;
    uint8_t nDepth_ = 0;  // 0 until asked

    // The window's depth: 24, or 32 for a window with alpha.
    uint8_t Depth(const ServerTarget& window);

    // Forgets what was sent to a native window that Qt has since replaced.
    void Follow(const ServerTarget& window);
    // Sends outline_ as the window's outline.
    void Send(xcb_connection_t* c, bool bServerPaints);
};

}  // namespace platform::x11
