// An overlay's native window without a toolkit: a plain override-redirect X
// window that the program creates once, places, stacks, maps, shapes and paints
// itself (server_window.h), and whose button presses it hears among the events
// of its connection.
//
// A toolkit keeps only the windows that take the keyboard, menus and message
// boxes: for a window of its own Qt sends configure and property requests at
// every move and showing, asks for exposures and structure events, and wakes its
// reader thread for each reply (whole desktop in play: bench.sh's openbox table).
//
// Every call does nothing without a connection.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/x11/screen.h"

namespace platform::x11 {

class Overlay {
  public:
    // A button press: X's button number (1 left, 2 middle, 3 right), the state of
    // the modifier keys (X's mask) and where, in device pixels from the window's
    // corner. Called by DeliverOverlayPresses, never from inside a toolkit's
    // event handling, so a handler may open a menu or unload the form.
    using PressHandler = std::function<void(int nButton, uint16_t nState, int x, int y)>;

    // Made while a compositor runs: with alpha, a visual of 32 bits (every pixel
    // opaque), for a compositor that shadows each window of the screen's own
    // visual as a whole rectangle. The class is WM_CLASS's instance and class.
    Overlay(xcb_connection_t* c, bool bComposited, const std::string& sInstance,
            const std::string& sClass);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // 0 when there is no X server.
    uint32_t Id() const { return nWindow_; }
    uint8_t Depth() const { return nDepth_; }
    bool Composited() const { return bComposited_; }

    // In device pixels of the X screen; sends nothing when it is there already.
    void Place(const Rect& device);
    void Map();
    void Unmap();
    bool Mapped() const { return bMapped_; }
    // _NET_WM_NAME and WM_NAME, in UTF-8: what tools (and the tests' judge) name
    // the window by.
    void SetName(const std::string& sName);

    PressHandler onPress;

  private:
    xcb_connection_t* c_ = nullptr;
    uint32_t nWindow_ = 0;
    uint32_t nColormap_ = 0;
    uint8_t nDepth_ = 0;
    bool bComposited_ = false;
    bool bMapped_ = false;
    Rect placed_;
};

// The press the event is if it is a button press on an overlay, else nullptr.
const xcb_button_press_event_t* OverlayPress(const xcb_generic_event_t* event);
// Keeps a press for DeliverOverlayPresses.
void KeepOverlayPress(const xcb_button_press_event_t& press);
// At a yield, once the toolkit has handled what was waiting: the presses kept
// meanwhile go to their handlers, in the order the server sent them.
void DeliverOverlayPresses();

}  // namespace platform::x11
