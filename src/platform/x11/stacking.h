// The overlays (strip, balloon pieces, bursts, end messages) are placed and
// stacked by the program itself, as no window manager sees them: each is put on
// top when shown, and whenever another window of the screen comes above them
// they are put back on top at the next yield, in the order they were shown.
// Every call does nothing without a connection.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace platform::x11::stacking {

// Watches the screen's top-level windows being mapped or restacked from now on.
void Watch(xcb_connection_t* c);
// Whether the event is one of those the watch asked for, which nobody else may
// see (the root's substructure events: a toolkit would take each one for a
// change of the screen). An overlay covered by it is raised at the next yield.
bool Hear(const xcb_generic_event_t* event);

void OverlayShown(xcb_connection_t* c, uint32_t window);
void OverlayHidden(uint32_t window);
// At a yield: puts the shown overlays back on top if another window was mapped
// or restacked since the last time.
void KeepOverlaysOnTop(xcb_connection_t* c);

// Puts the windows on top of every other window of the screen, in this order
// (the last one topmost).
void RaiseToTop(xcb_connection_t* c, const std::vector<uint32_t>& windows);

}  // namespace platform::x11::stacking
