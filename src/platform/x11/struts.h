// The part of a monitor that panels leave free, from their struts (EWMH): a
// bottom strut reserves its height above the X screen's bottom edge, over the
// columns from its start to its end.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/x11/screen.h"

namespace platform::x11 {

struct BottomStrut {
    int64_t nHeight;         // reserved rows above the screen's bottom edge
    int64_t nStartX, nEndX;  // the columns it covers, both included
};

// The bottom edge of the monitor's work area: the monitor's bottom, or the top
// of the highest strut that lies over the monitor, whichever is higher (never
// above the monitor's top). All in device pixels of the X screen.
int WorkAreaBottomOf(const Rect& monitor, int nScreenHeight,
                     const std::vector<BottomStrut>& struts);

// The same for the panels on the server now: their struts read off the screen
// (nullopt without a connection). The root's _NET_WORKAREA spans every monitor.
std::optional<int> WorkAreaBottom(xcb_connection_t* c, const Rect& monitor);

}  // namespace platform::x11
