#include "platform/qt/x11.h"

#include "platform/qt/struts.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace platform::qt::x11 {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Atoms by name, asked of the server once each.
xcb_atom_t NamedAtom(xcb_connection_t* c, const char* name) {
    static auto* known = new std::map<std::string, xcb_atom_t>;  // used until the very end
    auto it = known->find(name);
    if (it == known->end())
        it = known->emplace(name, Atom(c, name)).first;
    return it->second;
}

void SetAtomProperty(xcb_connection_t* c, xcb_window_t window, const char* property,
                     const std::vector<const char*>& values) {
    std::vector<xcb_atom_t> atoms;
    for (const char* value : values) atoms.push_back(NamedAtom(c, value));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, NamedAtom(c, property), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
}

// The program runs on one X screen, the first (one X screen spans every monitor).
xcb_screen_t* DefaultScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

std::vector<uint32_t> Cardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    std::vector<uint32_t> values;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32) {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return values;
}

xcb_get_property_cookie_t AskCardinals(xcb_connection_t* c, xcb_window_t window, const char* name,
                                       xcb_atom_t type) {
    return xcb_get_property(c, 0, window, NamedAtom(c, name), type, 0, 64);
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_query_tree_cookie_t cookie) {
    std::vector<xcb_window_t> children;
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, cookie, nullptr)) {
        const xcb_window_t* first = xcb_query_tree_children(tree);
        children.assign(first, first + xcb_query_tree_children_length(tree));
        std::free(tree);
    }
    return children;
}

struct Atoms {
    xcb_atom_t state, skipTaskbar, skipPager;
};

const Atoms& TheAtoms(xcb_connection_t* c) {
    static const Atoms atoms{Atom(c, "_NET_WM_STATE"), Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                             Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    return atoms;
}

// Every window of the program lives on the root of the screen it was started on.
xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    static const xcb_window_t root = [&] {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        const xcb_window_t found =
            g ? g->root : xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        std::free(g);
        return found;
    }();
    return root;
}

}  // namespace

void MarkSkipTaskbarBeforeMap(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const Atoms& atoms = TheAtoms(c);
    const xcb_atom_t states[] = {atoms.skipTaskbar, atoms.skipPager};
    // Qt merges its own states into what it finds here when it maps the window.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atoms.state, XCB_ATOM_ATOM, 32, 2, states);
}

void RequestSkipTaskbarAfterMap(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const Atoms& atoms = TheAtoms(c);
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atoms.state;
    event.data.data32[0] = 1;  // _NET_WM_STATE_ADD
    event.data.data32[1] = atoms.skipTaskbar;
    event.data.data32[2] = atoms.skipPager;
    event.data.data32[3] = 1;  // from an application
    xcb_send_event(c, 0, RootOf(c, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

void Flush() {
    if (xcb_connection_t* c = Connection())
        xcb_flush(c);
}

int DeviceScale(const QWidget& window) {
    return std::max(1, qRound(window.devicePixelRatioF()));
}

void DropTakeFocus(QWidget& window);

void MarkOverlay(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Compositors give no shadow to a drag-and-drop icon, which is what an
    // overlay the program moves about itself is most like (picom, xcompmgr:
    // contract.qt.desktop.picom, contract.qt.desktop.xcompmgr).
    SetAtomProperty(c, id, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DND"});
    // A window manager may hand a WM_TAKE_FOCUS window the keyboard
    // (WindowModel.EachKindOfFormTellsTheWindowManagerWhatItIs).
    DropTakeFocus(window);
    const uint32_t nNoShadow = 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, NamedAtom(c, "_COMPTON_SHADOW"),
                        XCB_ATOM_CARDINAL, 32, 1, &nNoShadow);
}

bool MarkFrameWithoutShadow(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return true;  // nothing to mark
    const xcb_window_t root = DefaultScreen(c)->root;
    xcb_window_t frame = static_cast<xcb_window_t>(window.winId());
    for (int nDepth = 0; nDepth < 4; ++nDepth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_NONE};
        std::free(tree);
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
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr);
        const bool bMapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!bMapped)
            return false;  // not taken on (yet)
    }
    const uint32_t nNoShadow = 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, frame, NamedAtom(c, "_COMPTON_SHADOW"),
                        XCB_ATOM_CARDINAL, 32, 1, &nNoShadow);
    return true;
}

void MarkDialog(QWidget& window) {
    if (xcb_connection_t* c = Connection())
        SetAtomProperty(c, static_cast<xcb_window_t>(window.winId()), "_NET_WM_WINDOW_TYPE",
                        {"_NET_WM_WINDOW_TYPE_DIALOG"});
}

bool KeyboardFocusIn(const std::vector<QWidget*>& windows) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return QGuiApplication::focusWindow() != nullptr;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_NONE};
    std::free(reply);
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return false;
    for (QWidget* window : windows) {
        if (static_cast<xcb_window_t>(window->winId()) == focus)
            return true;
    }
    return false;
}

void DropTakeFocus(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t protocols = NamedAtom(c, "WM_PROTOCOLS");
    std::vector<uint32_t> kept = Cardinals(c, AskCardinals(c, id, "WM_PROTOCOLS", XCB_ATOM_ATOM));
    std::erase(kept, NamedAtom(c, "WM_TAKE_FOCUS"));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(kept.size()), kept.data());
}

void RaiseToTop(const std::vector<QWidget*>& windows) {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    for (QWidget* window : windows)
        xcb_configure_window(c, static_cast<xcb_window_t>(window->winId()),
                             XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

uint32_t AtomNamed(const char* name) {
    xcb_connection_t* c = Connection();
    return c ? NamedAtom(c, name) : 0;
}

uint32_t WatchScreenStacking() {
    xcb_connection_t* c = Connection();
    if (c == nullptr)
        return 0;
    const xcb_window_t root = DefaultScreen(c)->root;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    if (attributes == nullptr)
        return 0;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    std::free(attributes);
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
