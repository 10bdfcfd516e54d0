/*
 * Works out how far down a monitor stays free of panels. WorkAreaBottom collects candidate windows
 * from the client list and from the top of the window tree, reads two strut properties of each,
 * and passes the bottom struts on to WorkAreaBottomOf, which is plain arithmetic and needs no
 * connection. Requests of one kind are sent together before their replies are read, so the waiting
 * does not grow with each window.
 */
#include "platform/x11/struts.h"

#include <xcb/xcb.h>

#include <algorithm>

#include "platform/x11/atoms.h"
#include "platform/x11/properties.h"
#include "platform/x11/reply.h"

namespace platform::x11 {

namespace {

// A window may vanish between the question and the answer; the failed reply then counts as no
// children. The ids lie inside the reply, so they are copied out before it goes.
std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_query_tree_cookie_t cookie) {
    std::vector<xcb_window_t> children;
    if (const auto tree = xcb_reply::Own(xcb_query_tree_reply(c, cookie, nullptr))) {
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        children.assign(first, first + xcb_query_tree_children_length(tree.get()));
    }
    return children;
}

}  // namespace

int WorkAreaBottomOf(const Rect& monitor, int nScreenHeight,
                     const std::vector<BottomStrut>& struts) {
    // 64 bits keep the sums and differences below from overflowing, whatever height a client wrote
    // in its property.
    const int64_t nMonitorBottom = int64_t{monitor.y} + monitor.height;
    int64_t nBottom = nMonitorBottom;
    for (const BottomStrut& strut : struts) {
        if (strut.nHeight <= 0)
            continue;
        // Struts count from the X screen's bottom, not the monitor's. On a screen 1080 high a
        // strut of 40 starts at row 1040: a monitor ending at 1080 is cut to 1040, one ending at
        // 800 keeps its 800.
        const int64_t nReservedTop = int64_t{nScreenHeight} - strut.nHeight;
        // The monitor's right edge is exclusive, the strut's end inclusive: a strut over columns 0
        // to 1919 misses a monitor that starts at 1920.
        const bool bOverColumns =
            strut.nStartX < int64_t{monitor.x} + monitor.width && strut.nEndX >= monitor.x;
        if (bOverColumns && nReservedTop < nMonitorBottom)
            nBottom = std::min(nBottom, std::max<int64_t>(nReservedTop, monitor.y));
    }
    return static_cast<int>(nBottom);
}

std::optional<int> WorkAreaBottom(xcb_connection_t* c, const Rect& monitor) {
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
    // A client can turn up in the list and in the tree walk; without this it would be asked twice.
    // The order is free to change, as only the highest strut counts.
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
        // Read even when the partial strut suffices, because xcb would otherwise keep the
        // unclaimed reply.
        const std::vector<uint32_t> whole = Cardinals(c, plain[i]);
        // In the twelve values, 3 is the bottom height, 10 and 11 its first and last column.
        if (strut.size() >= 12)
            struts.push_back({strut[3], strut[10], strut[11]});
        else if (whole.size() >= 4)  // the older form covers the whole width
            struts.push_back({whole[3], 0, INT32_MAX});
    }
    return WorkAreaBottomOf(monitor, nRootHeight, struts);
}

}  // namespace platform::x11
