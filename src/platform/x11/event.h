// The one owner of the events a program reads from a connection of its own (Qt
// reads and frees those of its connection itself). xcb hands every event out to
// be freed with free(); held here, it is freed however the scope is left.
#pragma once

#include <xcb/xcb.h>

#include "platform/x11/reply.h"

namespace platform::x11 {

using Event = xcb_reply::Owned<xcb_generic_event_t>;

// The next event, waited for; nullptr once the connection is lost.
inline Event NextEvent(xcb_connection_t* c) {
    return Event(xcb_wait_for_event(c));
}
// The next event if one has come, reading the connection for it; nullptr if none.
inline Event PolledEvent(xcb_connection_t* c) {
    return Event(xcb_poll_for_event(c));
}
// The next event already read from the connection; nullptr if none.
inline Event QueuedEvent(xcb_connection_t* c) {
    return Event(xcb_poll_for_queued_event(c));
}

}  // namespace platform::x11
