// The screen a program's windows live on.
#pragma once

#include <xcb/xcb.h>

namespace platform::x11 {

// The first X screen, the one the program runs on (one X screen spans every
// monitor).
inline xcb_screen_t* DefaultScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

}  // namespace platform::x11

namespace platform::x11 {

// A rectangle in device pixels, as the X server counts them.
struct Rect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform::x11
