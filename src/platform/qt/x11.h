// What Qt does not say to the X server for us: a window's place in the taskbar
// and the pager, an empty outline, and sending what is queued at once.
// Every call does nothing when the program does not run on X11.
#pragma once

#include <QColor>
#include <QWidget>

namespace platform::qt::x11 {

// Puts _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER on a window about to be mapped,
// where the window manager reads them when it takes the window on.
void MarkSkipTaskbarBeforeMap(QWidget& window);
// Asks the window manager for the same on a window just mapped; covers a hide and
// show so quick that the manager erased the state of the unmapped window after
// the mark above was made.
void RequestSkipTaskbarAfterMap(QWidget& window);

// Cuts the window to no pixels at all (Qt takes an empty mask as "no mask").
void SetEmptyOutline(QWidget& window);

// Lets the X server itself fill the window with this colour wherever it is exposed,
// so a shown window has its colour at once, even while the program sleeps and
// paints nothing (the end message's three seconds of blue).
void SetServerBackground(QWidget& window, const QColor& colour);

// Has the X server fill the window with its background colour again, now.
void RepaintBackground(QWidget& window);

// Sends every queued request to the server now.
void Flush();

}  // namespace platform::qt::x11
