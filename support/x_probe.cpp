#include "x_probe.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/x11/atoms.h"
#include "platform/x11/event.h"
#include "platform/x11/properties.h"
#include "platform/x11/reply.h"

namespace xprobe {

using platform::x11::AtomNamed;
using platform::x11::AtomNames;
using xcb_reply::Own;

XProbe::XProbe() {
    int nScreen = 0;
    connection_ = xcb_connect(nullptr, &nScreen);
    // xcb_connect hands back an object even when it fails, so the error has to be asked for.
    // Returning here leaves root_ at 0, and the destructor still has to disconnect.
    if (xcb_connection_has_error(connection_) != 0)
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The display string chooses the screen: ":0.1" gives nScreen 1, so one step leads from the
    // first root to the second.
    for (int i = 0; i < nScreen && it.rem > 0; ++i) xcb_screen_next(&it);
    root_ = it.data->root;
}

XProbe::~XProbe() {
    platform::x11::ForgetAtoms(connection_);
    xcb_disconnect(connection_);
}

bool XProbe::Connected() const {
    return root_ != 0;
}

std::vector<uint32_t> XProbe::Cardinals(uint32_t window, const char* property, uint32_t type) {
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, AtomNamed(connection_, property), type, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::optional<Shape> XProbe::BoundingShape(uint32_t window) {
    auto extents = Own(xcb_shape_query_extents_reply(
        connection_, xcb_shape_query_extents(connection_, window), nullptr));
    auto reply = Own(xcb_shape_get_rectangles_reply(
        connection_, xcb_shape_get_rectangles(connection_, window, XCB_SHAPE_SK_BOUNDING),
        nullptr));
    // The window can vanish between the two requests, so half an answer counts as none.
    if (!extents || !reply)
        return std::nullopt;
    Shape shape;
    shape.bShaped = extents->bounding_shaped != 0;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply.get());
    const int nCount = xcb_shape_get_rectangles_rectangles_length(reply.get());
    for (int i = 0; i < nCount; ++i)
        shape.rects.push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
    return shape;
}

uint32_t XProbe::AllEventMasks(uint32_t window) {
    auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes ? attributes->all_event_masks : 0;
}

void XProbe::MakeOverlay(uint32_t window, bool bOverlay) {
    const uint32_t bOverride = bOverlay ? 1 : 0;
    // The server reads the value as a 32-bit word, which is why the bool is widened first.
    xcb_change_window_attributes(connection_, window, XCB_CW_OVERRIDE_REDIRECT, &bOverride);
    // The focus itself is of no interest. The server handles one connection's requests in order,
    // so this reply proves that the attribute has changed before the caller goes on.
    Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

std::optional<uint32_t> XProbe::ScreenPixel(int32_t x, int32_t y) {
    auto image = Own(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), 1, 1, ~0u),
        nullptr));
    // A point off the screen makes the server refuse the request, which gives no image. The length
    // test keeps the copy below from reading past a shorter pixel.
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return std::nullopt;
    uint32_t pixel = 0;  // a true-colour screen of 32 bits a pixel, in the client's byte order
    std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
    return pixel & 0xFFFFFFu;
}

void XProbe::CountShapeChanges(uint32_t window) {
    // An extension's event numbers are given out by the server at run time, so the number is
    // looked up on first use; -1 means not looked up yet.
    if (nShapeEvent_ < 0) {
        const xcb_query_extension_reply_t* shape =
            xcb_get_extension_data(connection_, &xcb_shape_id);
        nShapeEvent_ = shape && shape->present ? shape->first_event + XCB_SHAPE_NOTIFY : 0;
    }
    xcb_shape_select_input(connection_, window, 1);
    // The order matters: once this reply is in, the selection is active and earlier events are
    // queued. TakeEvents then empties the queue, so old changes do not leak into the new count,
    // while those of other counted windows are still added to theirs.
    Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    TakeEvents();
    // Counting a window again starts over at 0. Without the removal ShapeChanges would find the
    // older entry first.
    std::erase_if(shapeChanges_, [&](const auto& entry) { return entry.first == window; });
    shapeChanges_.emplace_back(window, 0);
}

int XProbe::ShapeChanges(uint32_t window) {
    // A round trip: every event the server sent before its reply has arrived.
    Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    TakeEvents();
    for (const auto& [counted, nChanges] : shapeChanges_)
        if (counted == window)
            return nChanges;
    return 0;
}

void XProbe::TakeEvents() {
    while (const platform::x11::Event event = platform::x11::QueuedEvent(connection_)) {
        if ((event->response_type & 0x7f) == nShapeEvent_) {
            const auto* e = reinterpret_cast<const xcb_shape_notify_event_t*>(event.get());
            for (auto& [counted, nChanges] : shapeChanges_)
                if (counted == e->affected_window && e->shape_kind == XCB_SHAPE_SK_BOUNDING)
                    ++nChanges;
        }
    }
}

std::optional<Rect> XProbe::RootGeometry(uint32_t window) {
    auto geometry =
        Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // Translating the window's own 0,0 to the root gives its true place. The geometry's x and y
    // would be relative to the parent, which may be a window manager's frame.
    auto origin = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    return Rect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

bool XProbe::Viewable(uint32_t window) {
    auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool XProbe::OverrideRedirect(uint32_t window) {
    auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->override_redirect;
}

std::vector<std::string> XProbe::NetWmState(uint32_t window) {
    return AtomNames(connection_, Cardinals(window, "_NET_WM_STATE", XCB_ATOM_ATOM));
}

std::vector<uint32_t> XProbe::ClientList() {
    return Cardinals(root_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
}

uint32_t XProbe::ActiveWindow() {
    const std::vector<uint32_t> active = Cardinals(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
}

std::optional<Rect> XProbe::WorkArea() {
    const std::vector<uint32_t> area = Cardinals(root_, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    // The property holds four values per desktop: with two desktops there are eight, and the first
    // four belong to the first.
    if (area.size() < 4)
        return std::nullopt;
    return Rect{static_cast<int32_t>(area[0]), static_cast<int32_t>(area[1]),
                static_cast<int32_t>(area[2]), static_cast<int32_t>(area[3])};
}

uint32_t XProbe::InputFocus() {
    auto reply =
        Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : 0;
}

bool XProbe::PutFocus(NobodysPlace place) {
    uint32_t focus = XCB_NONE;
    if (place == NobodysPlace::PointerRoot) {
        focus = XCB_INPUT_FOCUS_POINTER_ROOT;
    } else if (place == NobodysPlace::Root) {
        focus = root_;
    } else if (place == NobodysPlace::WindowManagersOwn) {
        // The window manager's windows are its client's: their ids share the bits
        // above the resource id mask with its check window.
        const std::vector<uint32_t> check = platform::x11::Cardinals(
            connection_, platform::x11::AskCardinals(connection_, root_, "_NET_SUPPORTING_WM_CHECK",
                                                     XCB_ATOM_WINDOW));
        if (check.empty())
            return false;
        const uint32_t checkWindow = check.front();
        const uint32_t nClientBits = ~xcb_get_setup(connection_)->resource_id_mask;
        std::vector<uint32_t> candidates{checkWindow};
        for (uint32_t window : StackingOrder())
            if ((window & nClientBits) == (checkWindow & nClientBits))
                candidates.push_back(window);
        const auto viewable = std::find_if(candidates.begin(), candidates.end(),
                                           [&](uint32_t window) { return Viewable(window); });
        if (viewable == candidates.end())
            return false;
        focus = *viewable;
    }
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, focus, XCB_CURRENT_TIME);
    return InputFocus() == focus;
}

uint8_t XProbe::BindKeysym(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const uint8_t nFirst = setup->min_keycode;
    // With keycodes 8 to 255 this is 248, which still fits the 8 bits the request has for it.
    const auto nCount = static_cast<uint8_t>(setup->max_keycode - nFirst + 1);
    auto mapping = Own(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, nFirst, nCount), nullptr));
    if (!mapping)
        return 0;
    const int nPerCode = mapping->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // The mapping is a flat table with nPerCode keysyms per keycode, and the first of each row is
    // the unshifted one. With 7 per code, row 2 starts at index 14 and belongs to keycode nFirst +
    // 2.
    for (int code = 0; code < nCount; ++code)  // already there, unshifted
        if (keysyms[code * nPerCode] == keysym)
            return static_cast<uint8_t>(nFirst + code);
    for (int code = nCount - 1; code >= 0; --code) {  // spare keycodes sit at the top
        const xcb_keysym_t* row = keysyms + code * nPerCode;
        bool bFree = true;
        for (int i = 0; i < nPerCode; ++i) bFree = bFree && row[i] == 0;
        if (!bFree)
            continue;
        // The keysym fills the whole row, so it comes out the same whatever modifiers are held.
        const std::vector<xcb_keysym_t> bound(nPerCode, keysym);
        const auto keycode = static_cast<uint8_t>(nFirst + code);
        // The checked request waits for the server's verdict, so the new binding is in force when
        // the keycode is returned. A refusal gives 0, and no other spare keycode is tried.
        auto error =
            Own(xcb_request_check(connection_, xcb_change_keyboard_mapping_checked(
                                                   connection_, 1, keycode,
                                                   static_cast<uint8_t>(nPerCode), bound.data())));
        return error ? 0 : keycode;
    }
    return 0;
}

void XProbe::SendToRoot(uint32_t window, const char* sType, uint32_t nData0, uint32_t nData1) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = AtomNamed(connection_, sType);
    request.data.data32[0] = nData0;
    request.data.data32[1] = nData1;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
}

void XProbe::RequestClose(uint32_t window) {
    // This message carries the time first and the source second, the reverse of _NET_ACTIVE_WINDOW
    // in Activate.
    SendToRoot(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME,
               2);  // from a pager or taskbar, as the user's own wish
}

// For example, U+00E9 gives 0xE9, while U+52C7 gives 0x010052C7.
uint32_t XProbe::KeysymOf(char32_t c) {
    return c < 0x100 ? static_cast<uint32_t>(c) : 0x01000000u | c;  // Latin-1 keysyms are the code
}

std::string XProbe::KeysymName(char32_t c) {
    char sName[16];
    std::snprintf(sName, sizeof sName, "U%04X", static_cast<unsigned>(c));
    return sName;
}

bool XProbe::SyncWithWindowManager(int nDeadlineMs) {
    // Every window manager redirects the configuring of top-level windows and
    // passes it on for a window it does not manage; it reads its events in turn,
    // so once the scratch window has its new size, everything asked before is done.
    // (Not every one answers a frame-extents request: fluxbox lists it and stays
    // silent, kwin does not list it.)
    const xcb_window_t scratch = xcb_generate_id(connection_);
    // Never mapped, the scratch window is neither shown nor taken under management. It starts 1
    // wide, so a width of 2 can only come from the configure request below.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, scratch, root_, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const uint32_t width = 2;
    xcb_configure_window(connection_, scratch, XCB_CONFIG_WINDOW_WIDTH, &width);
    xcb_flush(connection_);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nDeadlineMs);
    bool bAnswered = false;
    // Each pass is a full round trip, and the deadline is looked at only between passes. A
    // deadline of 0 returns false without asking.
    while (!bAnswered && std::chrono::steady_clock::now() < end) {
        auto geometry = Own(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, scratch), nullptr));
        bAnswered = geometry && geometry->width == width;
        if (!bAnswered)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Reached after an answer and after a timeout alike, so no scratch window is left behind.
    xcb_destroy_window(connection_, scratch);
    xcb_flush(connection_);
    return bAnswered;
}

}  // namespace xprobe

namespace xprobe {

std::optional<XProbe::Hints> XProbe::HintsOf(uint32_t window) {
    auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!attributes)
        return std::nullopt;
    Hints hints;
    hints.bOverrideRedirect = attributes->override_redirect != 0;
    const std::vector<uint32_t> wmHints = Cardinals(window, "WM_HINTS", XCB_ATOM_WM_HINTS);
    if (wmHints.size() >= 2 && (wmHints[0] & 1u) != 0)  // InputHint flag
        hints.bInputHint = wmHints[1] != 0;
    for (const std::string& name :
         AtomNames(connection_, Cardinals(window, "WM_PROTOCOLS", XCB_ATOM_ATOM)))
        hints.bTakeFocus = hints.bTakeFocus || name == "WM_TAKE_FOCUS";
    const std::vector<uint32_t> transient = Cardinals(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    hints.transientFor = transient.empty() ? 0 : transient[0];
    hints.types = AtomNames(connection_, Cardinals(window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM));
    return hints;
}

std::vector<uint32_t> XProbe::CardinalsOf(uint32_t window, const char* property) {
    return Cardinals(window, property, XCB_ATOM_CARDINAL);
}

std::vector<uint32_t> XProbe::StackingOrder() {
    auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// Climbs parent by parent: for a client inside a frame it steps to the frame, sees the root above
// it and returns the frame. The root itself has parent 0 and is returned as it is. If a window
// vanishes during the climb, the result is 0.
uint32_t XProbe::TopLevelOf(uint32_t window) {
    for (;;) {
        auto tree =
            Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree || tree->parent == root_ || tree->parent == 0)
            return tree ? window : 0;
        window = tree->parent;
    }
}

uint32_t XProbe::MapForeignWindow(int x, int y, int width, int height, bool bUnmanaged) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // The values must stand in the order of their mask bits, lowest first: background pixel, then
    // override-redirect. The window belongs to this connection, so the server removes it when the
    // probe disconnects.
    const uint32_t values[] = {screen->white_pixel, bUnmanaged ? 1u : 0u};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    return window;
}

void XProbe::Activate(uint32_t window) {
    // Here the source comes first and the time second.
    SendToRoot(window, "_NET_ACTIVE_WINDOW", 2,  // from a pager: the user's own choice
               XCB_CURRENT_TIME);
}

std::vector<uint32_t> XProbe::RootImage(const Rect& area) {
    std::vector<uint32_t> pixels = WindowImage(root_, area);
    // At a depth of 24 the top byte is undefined; clearing it lets pixels be compared with plain
    // 0xRRGGBB values.
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

bool XProbe::CompositorRunning() {
    auto owner = Own(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, AtomNamed(connection_, "_NET_WM_CM_S0")),
        nullptr));
    return owner && owner->owner != XCB_NONE;
}

std::optional<uint8_t> XProbe::Depth(uint32_t window) {
    auto geometry =
        Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry)
        return std::nullopt;
    return geometry->depth;
}

std::vector<uint32_t> XProbe::WindowImage(uint32_t window, const Rect& area) {
    auto reply = Own(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(area.x),
                      static_cast<int16_t>(area.y), static_cast<uint16_t>(area.width),
                      static_cast<uint16_t>(area.height), ~0u),
        nullptr));
    // A 10 by 5 area needs 50 pixels, so 200 bytes. A shorter reply, as from a screen with fewer
    // bits a pixel, counts as unreadable. At 4 bytes a pixel the rows have no padding, so the data
    // can be copied in one run.
    const std::size_t nPixels = static_cast<std::size_t>(area.width) * area.height;
    if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < nPixels * 4)
        return {};
    const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(reply.get()));
    return std::vector<uint32_t>(data, data + nPixels);
}

// For a window that is managed, the window manager receives this as a request and decides on it.
// The call does not wait for the outcome.
void XProbe::Raise(uint32_t window) {
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection_);
}

void XProbe::Destroy(uint32_t window) {
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
}

}  // namespace xprobe
