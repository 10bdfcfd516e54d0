// What the program tells the window manager of its windows, and asks of the
// server about the keyboard. Every call does nothing without a connection.
#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace platform::x11 {

// Puts _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER on a window about to be mapped,
// where the window manager reads them when it takes the window on.
void MarkSkipTaskbarBeforeMap(xcb_connection_t* c, uint32_t window);
// Asks the window manager for the same on a window just mapped; covers a hide and
// show so quick that the manager erased the state of the unmapped window after
// the mark above was made (openbox with tint2: contract.qt TaskbarTest.*).
void RequestSkipTaskbarAfterMap(xcb_connection_t* c, uint32_t window);

// Tells the window manager that a managed window is a dialog.
void MarkDialog(xcb_connection_t* c, uint32_t window);

// The window that holds the X server's keyboard focus; 0 for none, or when it
// follows the pointer.
uint32_t KeyboardFocus(xcb_connection_t* c);

}  // namespace platform::x11
