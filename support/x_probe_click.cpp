// The probe's own hand: a server hold and clicks sent as fake input.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "platform/x11/reply.h"
#include "x_probe.h"

namespace xprobe {

// Drives the X server's pointer and tests its grabs over the probe's one connection. Moving and
// clicking each end by waiting for a reply, because the server handles a connection's requests in
// order, so the input has been processed on return. A click lands wherever the pointer already is,
// so the move comes first.
XProbe::Hold::Hold(XProbe& probe) : probe_(probe) {
    xcb_grab_server(probe_.connection_);
    xcb_flush(probe_.connection_);
}

XProbe::Hold::~Hold() {
    // Without the flush the ungrab could sit in the output buffer, leaving other clients frozen.
    xcb_ungrab_server(probe_.connection_);
    xcb_flush(probe_.connection_);
}

std::optional<uint32_t> XProbe::MovePointer(int32_t x, int32_t y) {
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    // Sending a request of an absent extension would make xcb shut the connection down.
    if (!xtest || !xtest->present)
        return std::nullopt;
    // Detail 0 makes the coordinates absolute rather than relative.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(x), static_cast<int16_t>(y), XCB_NONE);
    // A reply to a later request: the server has moved the pointer by now.
    const auto pointer = xcb_reply::Own(
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
    // 0 also results when the query gets no reply.
    return pointer ? pointer->child : 0u;
}

void XProbe::Click(uint8_t nButton) {
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, nButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        XCB_NONE);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, nButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        XCB_NONE);
    // A reply to a later request: the server has taken both by now.
    xcb_reply::Own(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

bool XProbe::OthersGrabInput() {
    // Declared first, so destroyed last: its flush sends the ungrabs below before other clients
    // resume.
    const Hold hold(*this);
    const auto pointer = xcb_reply::Own(xcb_grab_pointer_reply(
        connection_,
        xcb_grab_pointer(connection_, 0, root_, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    const auto keyboard = xcb_reply::Own(
        xcb_grab_keyboard_reply(connection_,
                                xcb_grab_keyboard(connection_, 0, root_, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr));
    if (pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS)
        xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    if (keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS)
        xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
    // With the pointer already grabbed but the keyboard free, the keyboard grab succeeds, is
    // released, and the answer is false.
    return pointer && pointer->status == XCB_GRAB_STATUS_ALREADY_GRABBED && keyboard &&
           keyboard->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
}

}  // namespace xprobe
