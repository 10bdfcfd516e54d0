// The screen a program's windows live on, and places on it.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace platform::x11 {

// A rectangle in device pixels, as the X server counts them.
struct Rect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int32_t x = 0, y = 0;
};

// The first X screen, the one the program runs on (one X screen spans every
// monitor).
inline xcb_screen_t* DefaultScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// Where the X server has the window's top-left corner, in root pixels: always
// the real place, also inside a window manager's frame. nullopt when the server
// knows no such window.
std::optional<Point> OriginOnRoot(xcb_connection_t* c, uint32_t window);

}  // namespace platform::x11
