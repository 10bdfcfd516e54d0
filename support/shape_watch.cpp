// vpq_shape_watch: what the X server says happens to the top-level windows of a
// display, one timestamped event a line, for scripts to read as it comes.
//
//   vpq_shape_watch [--exec COMMAND [ARGS...]]
//
// It selects structure, property and shape events on every window the root has
// or gets as a child (so also on windows a window manager reparents later) and
// prints, flushed line by line:
//
//   T started PID                   (--exec: the command was started at T = 0)
//   T map WIN X Y W H OR NAME       (root coordinates; OR 1 for override-redirect)
//   T configure WIN X Y W H
//   T unmap WIN
//   T destroy WIN
//   T shape WIN SERVER_MS X Y W H SHAPED   (bounding shape set; its extents)
//   T exit STATUS                   (--exec: the command ended, then so does the watch)
//
// A window cut to an outline before the watch selected its shape events gets
// that outline reported once, when the watch adopts it, stamped with the
// server's time of the adoption.
//
// T is seconds on the monotonic clock: since the watch started, or with --exec
// since just before the command was started. WIN is 0x hex. NAME is the window's
// _NET_WM_NAME (UTF-8), else its WM_NAME, else empty.
//
// Without --exec it runs until it is killed or the display goes away.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/x11/atoms.h"
#include "platform/x11/event.h"
#include "platform/x11/reply.h"

namespace {

double g_nOrigin = 0;
int g_signalPipe[2] = {-1, -1};

double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Elapsed() {
    return Now() - g_nOrigin;
}

using xcb_reply::Own;

class Watch {
  public:
    explicit Watch(xcb_connection_t* c) : c_(c) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        netWmName_ = platform::x11::AtomNamed(c, "_NET_WM_NAME");
        utf8String_ = platform::x11::AtomNamed(c, "UTF8_STRING");
        const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
        nShapeEvent_ = shape && shape->present ? shape->first_event + XCB_SHAPE_NOTIFY : -1;
        // An unmapped window of our own whose property changes tell the server's time.
        stamp_ = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, stamp_, root_, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
    }

    // The next event: one set aside while waiting for a time stamp, else the
    // connection's.
    platform::x11::Event Poll() {
        if (!pending_.empty()) {
            platform::x11::Event event = std::move(pending_.front());
            pending_.pop_front();
            return event;
        }
        return platform::x11::PolledEvent(c_);
    }

    // Root first, so that no child created from now on is missed; then the
    // children that already exist.
    void Start() {
        const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &rootMask);
        auto tree = Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            const int n = xcb_query_tree_children_length(tree.get());
            for (int i = 0; i < n; ++i) Adopt(children[i]);
        }
        xcb_flush(c_);
    }

    void Handle(xcb_generic_event_t* event) {
        const uint8_t type = event->response_type & 0x7f;
        if (nShapeEvent_ >= 0 && type == nShapeEvent_) {
            auto* e = reinterpret_cast<xcb_shape_notify_event_t*>(event);
            // A change the server made before the adoption's query is in the
            // outline the adoption reported already.
            const auto queried = queriedAt_.find(e->affected_window);
            if (queried != queriedAt_.end()) {
                if (static_cast<int32_t>(event->full_sequence - queried->second) < 0)
                    return;
                queriedAt_.erase(queried);  // the rest came after it
            }
            if (e->shape_kind == XCB_SHAPE_SK_BOUNDING)
                std::printf("%.6f shape 0x%x %u %d %d %u %u %d\n", Elapsed(), e->affected_window,
                            e->server_time, e->extents_x, e->extents_y, e->extents_width,
                            e->extents_height, e->shaped);
            return;
        }
        switch (type) {
            case XCB_CREATE_NOTIFY: {
                auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (e->parent == root_)
                    Adopt(e->window);
                break;
            }
            case XCB_MAP_NOTIFY: {
                auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (e->event == e->window)  // the window's own notice, not its parent's
                    PrintMap(e->window, e->override_redirect);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
                if (e->event == e->window)
                    std::printf("%.6f unmap 0x%x\n", Elapsed(), e->window);
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                if (e->event == e->window && watched_.count(e->window)) {
                    int16_t x = 0, y = 0;
                    RootPosition(e->window, x, y);
                    std::printf("%.6f configure 0x%x %d %d %u %u\n", Elapsed(), e->window, x, y,
                                e->width, e->height);
                }
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
                if (e->event == e->window || !watched_.count(e->window))
                    break;
                watched_.erase(e->window);
                queriedAt_.erase(e->window);
                std::printf("%.6f destroy 0x%x\n", Elapsed(), e->window);
                break;
            }
            default:
                break;
        }
    }

  private:
    // Selects what we watch on a new child of the root; reports it as mapped if it
    // was mapped before the selection took hold, and its outline if it was cut
    // to one before.
    void Adopt(xcb_window_t window) {
        if (window == stamp_ || !watched_.insert(window).second)
            return;
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &mask);
        if (nShapeEvent_ >= 0)
            xcb_shape_select_input(c_, window, 1);
        auto attributes = Own(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
        if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
            PrintMap(window, attributes->override_redirect);
        if (nShapeEvent_ >= 0)
            PrintOutline(window);
    }

    // The window's outline as the server has it now; the shape events it sent
    // before this query are left out, as this outline holds what they said.
    void PrintOutline(xcb_window_t window) {
        const xcb_shape_query_extents_cookie_t cookie = xcb_shape_query_extents(c_, window);
        queriedAt_[window] = cookie.sequence;
        auto extents = Own(xcb_shape_query_extents_reply(c_, cookie, nullptr));
        if (!extents || !extents->bounding_shaped)
            return;
        const uint32_t nServerMs = ServerTime();
        std::printf("%.6f shape 0x%x %u %d %d %u %u 1\n", Elapsed(), window, nServerMs,
                    extents->bounding_shape_extents_x, extents->bounding_shape_extents_y,
                    extents->bounding_shape_extents_width, extents->bounding_shape_extents_height);
    }

    // The server's clock now: the time of a change to a property of our own
    // window. Events that come while we wait for it are kept for Poll.
    uint32_t ServerTime() {
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, stamp_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            0, nullptr);
        xcb_flush(c_);
        while (platform::x11::Event event = platform::x11::NextEvent(c_)) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->window == stamp_)
                return notify->time;
            pending_.push_back(std::move(event));
        }
        return 0;  // the display went away
    }

    bool RootPosition(xcb_window_t window, int16_t& x, int16_t& y) {
        auto reply = Own(xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr));
        if (!reply)
            return false;
        x = reply->dst_x;
        y = reply->dst_y;
        return true;
    }

    std::string Name(xcb_window_t window) {
        for (auto [property, type] :
             {std::pair{netWmName_, utf8String_},
              std::pair{xcb_atom_t{XCB_ATOM_WM_NAME}, xcb_atom_t{XCB_ATOM_ANY}}}) {
            auto reply = Own(xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, window, property, type, 0, 256), nullptr));
            if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0)
                return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   static_cast<size_t>(xcb_get_property_value_length(reply.get())));
        }
        return {};
    }

    void PrintMap(xcb_window_t window, bool bOverrideRedirect) {
        auto geometry = Own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        int16_t x = 0, y = 0;
        if (!geometry || !RootPosition(window, x, y))
            return;  // gone again already
        std::string sName = Name(window);
        for (char& ch : sName)
            if (ch == '\n')
                ch = ' ';
        std::printf("%.6f map 0x%x %d %d %u %u %d %s\n", Elapsed(), window, x, y, geometry->width,
                    geometry->height, bOverrideRedirect ? 1 : 0, sName.c_str());
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    int nShapeEvent_ = -1;
    xcb_window_t stamp_ = 0;
    std::set<xcb_window_t> watched_;
    std::map<xcb_window_t, uint32_t> queriedAt_;  // the sequence of the adoption's query
    std::deque<platform::x11::Event> pending_;
};

// Signals only wake the loop up; it looks at the flags itself.
volatile sig_atomic_t g_bStopRequested = 0;

void OnSignal(int nSignal) {
    if (nSignal != SIGCHLD)
        g_bStopRequested = 1;
    const char byte = 0;
    [[maybe_unused]] ssize_t n = write(g_signalPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    char** command = nullptr;
    if (argc >= 3 && std::strcmp(argv[1], "--exec") == 0) {
        command = argv + 2;
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--exec COMMAND [ARGS...]]\n", argv[0]);
        return 2;
    }
    g_nOrigin = Now();
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    if (pipe(g_signalPipe) != 0)
        return 2;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigaction(SIGCHLD, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    Watch watch(c);
    watch.Start();
    xcb_flush(c);

    pid_t child = -1;
    if (command) {
        g_nOrigin = Now();
        child = fork();
        if (child == 0) {
            execvp(command[0], command);
            std::fprintf(stderr, "%s: cannot run %s: %s\n", argv[0], command[0],
                         std::strerror(errno));
            _exit(127);
        }
        std::printf("%.6f started %d\n", Elapsed(), child);
    }

    // A stop request ends a plain watch at once; with --exec it is passed on to
    // the command, and the watch ends when the command does.
    int nStatus = 0;
    bool bForwarded = false;
    for (bool bRunning = true; bRunning;) {
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {g_signalPipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        while (const platform::x11::Event event = watch.Poll()) watch.Handle(event.get());
        if (xcb_connection_has_error(c))
            break;
        if (fds[1].revents & POLLIN) {
            char buffer[64];
            [[maybe_unused]] ssize_t n = read(g_signalPipe[0], buffer, sizeof buffer);
        }
        if (child > 0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                nStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                std::printf("%.6f exit %d\n", Elapsed(), nStatus);
                bRunning = false;
            } else if (g_bStopRequested && !bForwarded) {
                kill(child, SIGTERM);
                bForwarded = true;
            }
        } else if (g_bStopRequested) {
            bRunning = false;
        }
    }
    xcb_disconnect(c);
    return command ? nStatus : 0;
}
