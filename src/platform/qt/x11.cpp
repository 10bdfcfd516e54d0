#include "platform/qt/x11.h"

#include "platform/qt/struts.h"
#include "platform/qt/xcb_reply.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace platform::qt::x11 {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {

void SetAtomProperty(xcb_connection_t* c, xcb_window_t window, const char* property,
                     const std::vector<const char*>& values) {
    std::vector<xcb_atom_t> atoms;
    for (const char* value : values) atoms.push_back(AtomNamed(value));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, AtomNamed(property), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
}

// The program runs on one X screen, the first (one X screen spans every monitor).
xcb_screen_t* DefaultScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

std::vector<uint32_t> Cardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    std::vector<uint32_t> values;
    const auto reply = xcb_reply::Own(xcb_get_property_reply(c, cookie, nullptr));
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        values.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return values;
}

xcb_get_property_cookie_t AskCardinals(xcb_connection_t* c, xcb_window_t window, const char* name,
                                       xcb_atom_t type) {
    return xcb_get_property(c, 0, window, AtomNamed(name), type, 0, 64);
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_query_tree_cookie_t cookie) {
    std::vector<xcb_window_t> children;
    if (const auto tree = xcb_reply::Own(xcb_query_tree_reply(c, cookie, nullptr))) {
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        children.assign(first, first + xcb_query_tree_children_length(tree.get()));
    }
    return children;
}

// Every window of the program lives on the root of the screen it was started on.
xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    static const xcb_window_t root = [&] {
        const auto g =
            xcb_reply::Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        return g ? g->root : xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }();
    return root;
}

}  // namespace

void MarkSkipTaskbarBeforeMap(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const xcb_atom_t states[] = {AtomNamed("_NET_WM_STATE_SKIP_TASKBAR"),
                                 AtomNamed("_NET_WM_STATE_SKIP_PAGER")};
    // Qt merges its own states into what it finds here when it maps the window.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        AtomNamed("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
}

void RequestSkipTaskbarAfterMap(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = AtomNamed("_NET_WM_STATE");
    event.data.data32[0] = 1;  // _NET_WM_STATE_ADD
    event.data.data32[1] = AtomNamed("_NET_WM_STATE_SKIP_TASKBAR");
    event.data.data32[2] = AtomNamed("_NET_WM_STATE_SKIP_PAGER");
    event.data.data32[3] = 1;  // from an application
    xcb_send_event(c, 0, RootOf(c, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

void Flush() {
    if (xcb_connection_t* c = Connection())
        xcb_flush(c);
}

// An overlay's widget has no window of Qt's: it lies on the stage, the primary
// monitor, and has its scale.
int DeviceScale(const QWidget& window) {
    const QWindow* handle = window.window()->windowHandle();
    const QScreen* screen = handle == nullptr ? QGuiApplication::primaryScreen() : nullptr;
    const qreal nRatio = handle   ? handle->devicePixelRatio()
                         : screen ? screen->devicePixelRatio()
                                  : window.devicePixelRatioF();
    return std::max(1, qRound(nRatio));
}

bool MarkFrameWithoutShadow(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return true;  // nothing to mark
    const xcb_window_t root = DefaultScreen(c)->root;
    xcb_window_t frame = static_cast<xcb_window_t>(window.winId());
    for (int nDepth = 0; nDepth < 4; ++nDepth) {
        const auto tree =
            xcb_reply::Own(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_NONE};
        if (parent == XCB_NONE)
            return false;
        if (parent == root)
            break;
        frame = parent;
    }
    if (frame == static_cast<xcb_window_t>(window.winId())) {
        // A reparenting window manager maps the window only inside its frame; one
        // that frames nothing (mutter, for a borderless window) maps it on the
        // root, where it is its own top-level (contract.qt.desktop.mutter).
        const auto attributes = xcb_reply::Own(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr));
        const bool bMapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        if (!bMapped)
            return false;  // not taken on (yet)
    }
    const uint32_t nNoShadow = 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, frame, AtomNamed("_COMPTON_SHADOW"),
                        XCB_ATOM_CARDINAL, 32, 1, &nNoShadow);
    return true;
}

void MarkDialog(QWidget& window) {
    if (xcb_connection_t* c = Connection())
        SetAtomProperty(c, static_cast<xcb_window_t>(window.winId()), "_NET_WM_WINDOW_TYPE",
                        {"_NET_WM_WINDOW_TYPE_DIALOG"});
}

namespace {

// The part of a resource id that names the X client that made it: every client
// gets ids under a base of its own, with the same mask.
bool SameClient(xcb_connection_t* c, xcb_window_t a, xcb_window_t b) {
    const uint32_t nClientBits = ~xcb_get_setup(c)->resource_id_mask;
    return (a & nClientBits) == (b & nClientBits);
}

bool IsDesktopWindow(xcb_connection_t* c, xcb_window_t window) {
    const auto reply = xcb_reply::Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, AtomNamed("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 16),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int nTypes = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(types, types + nTypes, AtomNamed("_NET_WM_WINDOW_TYPE_DESKTOP")) !=
           types + nTypes;
}

}  // namespace

KeyboardHolder KeyboardHolderNow() {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return QGuiApplication::focusWindow() != nullptr ? KeyboardHolder::ThisProgram
                                                         : KeyboardHolder::AnotherProgram;
    const auto reply =
        xcb_reply::Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_NONE};
    const xcb_window_t root = DefaultScreen(c)->root;
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root)
        return KeyboardHolder::Nobody;
    if (SameClient(c, focus, xcb_get_setup(c)->resource_id_base))
        return KeyboardHolder::ThisProgram;
    // The window manager's own windows (its frames, its check window, where
    // openbox puts the focus when it has no client to give it) are its client's.
    const std::vector<uint32_t> check =
        Cardinals(c, AskCardinals(c, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW));
    if (!check.empty() && SameClient(c, focus, check.front()))
        return KeyboardHolder::Nobody;
    return IsDesktopWindow(c, focus) ? KeyboardHolder::Nobody : KeyboardHolder::AnotherProgram;
}

void TakeFocusFromNobody(const QWidget& window) {
    if (xcb_connection_t* c = Connection())
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                            XCB_CURRENT_TIME);
}

void RaiseToTop(const std::vector<uint32_t>& windows) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    for (uint32_t window : windows)
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

uint32_t WatchScreenStacking() {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return 0;
    const xcb_window_t root = DefaultScreen(c)->root;
    const auto attributes = xcb_reply::Own(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr));
    if (attributes == nullptr)
        return 0;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    return root;
}

std::optional<int> WorkAreaBottom(const QRect& monitor) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return std::nullopt;
    const xcb_screen_t* screen = DefaultScreen(c);
    const int nRootHeight = screen->height_in_pixels;

    // The panels: the window manager's clients, and the windows down to three
    // levels below the root for a panel that no client list names (icewm's
    // taskbar lies in two frames of its own: e2e.matrix.icewm).
    std::vector<xcb_window_t> windows;
    for (uint32_t id :
         Cardinals(c, AskCardinals(c, screen->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)))
        windows.push_back(id);
    std::vector<xcb_window_t> level{screen->root};
    for (int nDepth = 1; nDepth <= 3 && !level.empty(); ++nDepth) {
        std::vector<xcb_query_tree_cookie_t> trees;
        for (xcb_window_t window : level) trees.push_back(xcb_query_tree(c, window));
        level.clear();
        for (xcb_query_tree_cookie_t tree : trees) {
            const std::vector<xcb_window_t> children = Children(c, tree);
            level.insert(level.end(), children.begin(), children.end());
        }
        windows.insert(windows.end(), level.begin(), level.end());
    }
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());

    std::vector<xcb_get_property_cookie_t> partial, plain;
    for (xcb_window_t window : windows) {
        partial.push_back(AskCardinals(c, window, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL));
        plain.push_back(AskCardinals(c, window, "_NET_WM_STRUT", XCB_ATOM_CARDINAL));
    }
    std::vector<BottomStrut> struts;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        std::vector<uint32_t> strut = Cardinals(c, partial[i]);
        const std::vector<uint32_t> whole = Cardinals(c, plain[i]);
        if (strut.size() >= 12)
            struts.push_back({strut[3], strut[10], strut[11]});
        else if (whole.size() >= 4)  // the older form covers the whole width
            struts.push_back({whole[3], 0, INT32_MAX});
    }
    return WorkAreaBottomOf(monitor, nRootHeight, struts);
}

}  // namespace platform::qt::x11
