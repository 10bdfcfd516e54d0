/*
 * Finds a window's place by having the server translate its own (0, 0) to root coordinates, which
 * costs a wait for the reply.
 */
#include "platform/x11/screen.h"

#include "platform/x11/reply.h"

namespace platform::x11 {

std::optional<Point> OriginOnRoot(xcb_connection_t* c, uint32_t window) {
    const xcb_window_t root = DefaultScreen(c)->root;
    const auto reply = xcb_reply::Own(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (reply == nullptr)
        return std::nullopt;
    return Point{reply->dst_x, reply->dst_y};
}

}  // namespace platform::x11
