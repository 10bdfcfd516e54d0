/*
 * Splits a property read into request and answer, so that a caller can send several requests
 * before waiting for the first reply.
 */
#include "platform/x11/properties.h"

#include "platform/x11/atoms.h"
#include "platform/x11/reply.h"

namespace platform::x11 {

xcb_get_property_cookie_t AskCardinals(xcb_connection_t* c, xcb_window_t window, const char* name,
                                       xcb_atom_t type) {
    return xcb_get_property(c, 0, window, AtomNamed(c, name), type, 0, 64);
}

std::vector<uint32_t> Cardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    std::vector<uint32_t> values;
    const auto reply = xcb_reply::Own(xcb_get_property_reply(c, cookie, nullptr));
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes, four to a value: 12 bytes give 3 values. They are copied, as the
        // reply is freed on return.
        values.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return values;
}

}  // namespace platform::x11
