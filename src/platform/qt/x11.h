// What Qt does not say to the X server for us: a window's place in the taskbar
// and the pager, and sending what is queued at once.
// Every call does nothing when the program does not run on X11.
#pragma once

#include <QWidget>

struct xcb_connection_t;

namespace platform::qt::x11 {

// Qt's connection to the X server; nullptr when the program does not run on X11.
xcb_connection_t* Connection();

// Puts _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER on a window about to be mapped,
// where the window manager reads them when it takes the window on.
void MarkSkipTaskbarBeforeMap(QWidget& window);
// Asks the window manager for the same on a window just mapped; covers a hide and
// show so quick that the manager erased the state of the unmapped window after
// the mark above was made.
void RequestSkipTaskbarAfterMap(QWidget& window);

// Sends every queued request to the server now.
void Flush();

}  // namespace platform::qt::x11
