// Reading a window's properties of 32-bit values (cardinals, windows, atoms).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace platform::x11 {

// Asks for up to 64 values of the property; the answer is read with Cardinals.
xcb_get_property_cookie_t AskCardinals(xcb_connection_t* c, xcb_window_t window, const char* name,
                                       xcb_atom_t type);
// The property's values; none when it is missing or not of 32-bit values.
std::vector<uint32_t> Cardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie);

}  // namespace platform::x11
