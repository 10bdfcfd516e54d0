#include "platform/x11/stacking.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/qt/form_widget.h"
#include "platform/qt/x11.h"

namespace platform::qt::stacking {

namespace {

struct Overlays {
    std::vector<QPointer<FormWidget>> shown;  // bottom to top
    bool bCovered = false;
    uint32_t root = 0;               // watched for its top-level windows once non-zero
    std::vector<uint32_t> requests;  // the atoms of the window manager's requests

    bool Holds(uint32_t id) const {
        return std::any_of(shown.begin(), shown.end(), [id](const QPointer<FormWidget>& w) {
            return w && w->NativeId() == id;
        });
    }
    std::vector<uint32_t> Live() {
        std::erase_if(shown, [](const QPointer<FormWidget>& w) { return w.isNull(); });
        std::vector<uint32_t> windows;
        for (const QPointer<FormWidget>& w : shown) windows.push_back(w->NativeId());
        return windows;
    }
};

// Never destroyed: forms unloaded at exit, after every static object of this
// file is gone, still take themselves off it.
Overlays& TheOverlays() {
    static Overlays* overlays = new Overlays;
    return *overlays;
}

// Hears of the screen's top-level windows being mapped or restacked (the root's
// substructure events, which Qt does not ask for and must not see: it would take
// each one for a change of the screen).
class StackingWatch : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
            case XCB_CONFIGURE_NOTIFY:
            case XCB_MAP_NOTIFY:
            case XCB_CIRCULATE_NOTIFY:
                if (!FromRoot(event))
                    return false;  // a window's own event: Qt's
                Note(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
                return true;
            case XCB_CLIENT_MESSAGE:
                // Requests to the window manager, sent to the root, which its
                // substructure mask now shows to this program as well (Qt would
                // warn of each); nothing else is ever sent that way.
                return IsWindowManagerRequest(event);
            case XCB_UNMAP_NOTIFY:
            case XCB_CREATE_NOTIFY:
            case XCB_DESTROY_NOTIFY:
            case XCB_REPARENT_NOTIFY:
            case XCB_GRAVITY_NOTIFY:
                return FromRoot(event);
            default:
                return false;
        }
    }

  private:
    static void Note(uint32_t window) {
        Overlays& overlays = TheOverlays();
        if (!overlays.Holds(window))
            overlays.bCovered = true;
    }
    static bool IsWindowManagerRequest(const xcb_generic_event_t* event) {
        const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(event);
        const std::vector<uint32_t>& requests = TheOverlays().requests;
        return std::find(requests.begin(), requests.end(), e->type) != requests.end();
    }
    // Each of these events names the window it was selected on first, the window
    // it is about second; the root's copy of a child's event is ours alone.
    static bool FromRoot(const xcb_generic_event_t* event) {
        const auto* e = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
        const uint32_t root = TheOverlays().root;
        return root != 0 && e->event == root && e->window != root;
    }
};

void WatchOnce() {
    static bool bWatching = false;
    if (bWatching || QCoreApplication::instance() == nullptr)
        return;
    bWatching = true;
    // As long-lived as the application, which is never destroyed either.
    QCoreApplication::instance()->installNativeEventFilter(new StackingWatch);
    for (const char* name :
         {"_NET_WM_STATE", "_NET_ACTIVE_WINDOW", "WM_CHANGE_STATE", "_KDE_WM_CHANGE_STATE",
          "_NET_CLOSE_WINDOW", "_NET_MOVERESIZE_WINDOW", "_NET_WM_MOVERESIZE",
          "_NET_RESTACK_WINDOW", "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_DESKTOP",
          "_NET_CURRENT_DESKTOP", "_NET_NUMBER_OF_DESKTOPS", "_NET_SHOWING_DESKTOP",
          "_NET_WM_FULLSCREEN_MONITORS"})
        TheOverlays().requests.push_back(x11::AtomNamed(name));
    TheOverlays().root = x11::WatchScreenStacking();
}

}  // namespace

void OverlayShown(FormWidget& window) {
    WatchOnce();
    Overlays& overlays = TheOverlays();
    std::erase_if(overlays.shown, [&](const QPointer<FormWidget>& w) { return w == &window; });
    overlays.shown.emplace_back(&window);
    x11::RaiseToTop({window.NativeId()});
}

void OverlayHidden(FormWidget& window) {
    std::erase_if(TheOverlays().shown,
                  [&](const QPointer<FormWidget>& w) { return w.isNull() || w == &window; });
}

void KeepOverlaysOnTop() {
    Overlays& overlays = TheOverlays();
    if (!overlays.bCovered)
        return;
    overlays.bCovered = false;
    x11::RaiseToTop(overlays.Live());
}

}  // namespace platform::qt::stacking
