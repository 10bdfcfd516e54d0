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

// Who holds the X server's keyboard focus. Nobody: no window, PointerRoot, the
// root, a window of the window manager's own (its frames, its check window, where
// openbox puts the focus when it has no client to give it) or a desktop window.
// This client: a window that this connection made.
enum class FocusHolder { Nobody, ThisClient, AnotherClient };
FocusHolder KeyboardFocusHolder(xcb_connection_t* c);

// Puts the keyboard focus on a shown window at once.
void SetKeyboardFocus(xcb_connection_t* c, uint32_t window);

}  // namespace platform::x11
