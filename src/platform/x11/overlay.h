// An overlay's native window without Qt: a plain override-redirect X window on
// Qt's connection that the program creates once, places, stacks, maps, shapes
// and paints itself (platform/x11/server_window.h), and whose button presses it reads through
// a native event filter.
//
// Qt keeps only the windows that take the keyboard, menus and message boxes:
// for a window of its own Qt sends configure and property requests at every
// move and showing, asks for exposures and structure events, and wakes its
// reader thread for each reply (whole desktop in play: bench.sh's openbox table).
//
// Every call does nothing when the program does not run on X11.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform::qt {

class XcbOverlay {
  public:
    // A button press: X's button number (1 left, 2 middle, 3 right), the state of
    // the modifier keys (X's mask) and where, in device pixels from the window's
    // corner. Called at the end of the yield that read it, never from inside
    // Qt's event handling, so a handler may open a menu or unload the form.
    using PressHandler = std::function<void(int nButton, uint16_t nState, int x, int y)>;

    // Made while a compositor runs: with alpha, a visual of 32 bits (every pixel
    // opaque), for a compositor that shadows each window of the screen's own
    // visual as a whole rectangle.
    explicit XcbOverlay(bool bComposited);
    ~XcbOverlay();
    XcbOverlay(const XcbOverlay&) = delete;
    XcbOverlay& operator=(const XcbOverlay&) = delete;

    // 0 when there is no X server.
    uint32_t Id() const { return nWindow_; }
    uint8_t Depth() const { return nDepth_; }
    bool Composited() const { return bComposited_; }

    // In device pixels of the X screen; sends nothing when it is there already.
    void Place(const QRect& device);
    void Map();
    void Unmap();
    bool Mapped() const { return bMapped_; }
    // _NET_WM_NAME and WM_NAME: what tools (and the tests' judge) name the window by.
    void SetName(const QString& sName);

    PressHandler onPress;

  private:
    uint32_t nWindow_ = 0;
    uint32_t nColormap_ = 0;
    uint8_t nDepth_ = 0;
    bool bComposited_ = false;
    bool bMapped_ = false;
    QRect placed_;
};

// At a yield, once Qt has handled what was waiting: the overlays' presses read
// meanwhile go to their handlers, in the order the server sent them.
void DeliverOverlayPresses();

}  // namespace platform::qt
