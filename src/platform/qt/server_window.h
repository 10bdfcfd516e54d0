// What the X server keeps for a form's window and does for it without Qt: the
// window's outline (its bounding shape), and, for a window that shows nothing but
// its colour, the painting of that colour.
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
// Such a window asks for no Expose events: nobody paints it but the server.
//
// Every call does nothing when the program does not run on X11.
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace platform::qt {

// A rectangle of the window in device pixels, as the X server counts them.
struct DeviceRect {
    int32_t x, y, width, height;
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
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
    // uncovered pixels are filled with `colour` afterwards.
    bool SetOutline(QWidget& window, const std::vector<DeviceRect>& rects, bool bServerPaints,
                    const QColor& colour);
    // Takes the outline away: the window shows whole again, as a new one does.
    void ClearOutline(QWidget& window);

    // The colour the server fills exposed parts of the window with, also while the
    // program sleeps (a window just mapped shows it at once).
    void SetBackground(QWidget& window, const QColor& colour);
    // Paints the whole shown window in `colour` now: one fill, clipped by the server
    // to the outline.
    void Fill(QWidget& window, const QColor& colour);

    // Whether the window is an overlay: one the window manager leaves alone
    // (override-redirect), which the program places, stacks and shows itself.
    static bool IsOverlay(QWidget& window);

    // Whether Qt hears of the window's exposures: a window the server paints needs
    // no Expose event, and each one would wake Qt's reader thread for nothing.
    void SetExposeEvents(QWidget& window, bool bWanted);

  private:
    uint32_t nWindow_ = 0;  // the native window the state below belongs to
    bool bOutlineKnown_ = false;
    std::vector<DeviceRect> outline_;
    uint32_t nGc_ = 0;
    bool bGcColourKnown_ = false;
    uint32_t nGcPixel_ = 0;
    uint32_t nQtEventMask_ = 0;
    bool bQtEventMaskKnown_ = false;

    // Forgets what was sent to a native window that Qt has since replaced.
    void Follow(QWidget& window);
};

}  // namespace platform::qt
