#include "platform/x11/overlay.h"

#include <xcb/xcb.h>

#include <unistd.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/x11.h"

namespace platform::qt {

namespace {

// The overlays by window; never destroyed, as forms may be unloaded at exit.
std::map<uint32_t, XcbOverlay*>& Overlays() {
    static auto* overlays = new std::map<uint32_t, XcbOverlay*>;
    return *overlays;
}

struct Press {
    uint32_t window;
    int nButton;
    uint16_t nState;
    int x, y;
};

// Read from the server, for the handlers at the end of the yield.
std::vector<Press>& Presses() {
    static auto* presses = new std::vector<Press>;
    return *presses;
}

// Hears an overlay's button presses. The event goes on to Qt as well, which
// knows no such window and only takes its time and button state: the time of a
// menu's pointer grab must not lie before the press that opened the menu, or
// the server refuses the grab.
class PressWatch : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_BUTTON_PRESS)
            return false;
        const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
        if (Overlays().count(press->event) == 0)
            return false;
        // As Qt does for its own windows: a modal box takes every click, and a
        // click outside an open menu only closes it.
        if (QApplication::activeModalWidget() != nullptr)
            return false;
        if (QApplication::activePopupWidget() != nullptr) {
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            return false;
        }
        Presses().push_back(
            {press->event, press->detail, press->state, press->event_x, press->event_y});
        return false;
    }
};

void WatchPressesOnce() {
    static bool bWatching = false;
    if (bWatching || QCoreApplication::instance() == nullptr)
        return;
    bWatching = true;
    QCoreApplication::instance()->installNativeEventFilter(new PressWatch);  // as long-lived as Qt
}

xcb_visualid_t AlphaVisual(const xcb_screen_t* screen) {
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem > 0;
         xcb_depth_next(&depth)) {
        if (depth.data->depth != 32)
            continue;
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem > 0;
             xcb_visualtype_next(&visual))
            if (visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                return visual.data->visual_id;
    }
    return XCB_NONE;
}

void SetProperty(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type,
                 uint8_t nFormat, uint32_t nCount, const void* data) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, x11::AtomNamed(name), type, nFormat,
                        nCount, data);
}

// Out of every taskbar and pager, as every window of the program is; before
// each mapping, as a window manager erases the state of a window unmapped
// (mutter: contract.qt.desktop.mutter, QtDesktop.ShapeDumpPrintsWhatTheServerHolds).
void MarkSkipTaskbar(xcb_connection_t* c, xcb_window_t window) {
    const xcb_atom_t states[] = {x11::AtomNamed("_NET_WM_STATE_SKIP_TASKBAR"),
                                 x11::AtomNamed("_NET_WM_STATE_SKIP_PAGER")};
    SetProperty(c, window, "_NET_WM_STATE", XCB_ATOM_ATOM, 32, 2, states);
}

// What a window manager, a pager and a compositor read of an overlay, all set
// before it is first mapped.
void Describe(xcb_connection_t* c, xcb_window_t window) {
    const QByteArray instance =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QByteArray wmClass = instance + '\0' + QCoreApplication::applicationName().toUtf8() + '\0';
    if (QCoreApplication::applicationName().isEmpty())
        wmClass = instance + '\0' + instance + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(wmClass.size()), wmClass.constData());
    const uint32_t nPid = static_cast<uint32_t>(getpid());
    SetProperty(c, window, "_NET_WM_PID", XCB_ATOM_CARDINAL, 32, 1, &nPid);
    // Compositors give no shadow to a drag-and-drop icon, which is what a
    // window the program moves about itself is most like (picom, xcompmgr:
    // contract.qt.desktop.picom, contract.qt.desktop.xcompmgr).
    const xcb_atom_t dnd = x11::AtomNamed("_NET_WM_WINDOW_TYPE_DND");
    SetProperty(c, window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, 32, 1, &dnd);
    const uint32_t nNoShadow = 0;
    SetProperty(c, window, "_COMPTON_SHADOW", XCB_ATOM_CARDINAL, 32, 1, &nNoShadow);
    // Never the keyboard: no WM_TAKE_FOCUS, and input false.
    const uint32_t hints[9] = {1 /* InputHint */, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        9, hints);
}

}  // namespace

XcbOverlay::XcbOverlay(bool bComposited) : bComposited_(bComposited) {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr)
        return;
    WatchPressesOnce();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_visualid_t alpha = bComposited ? AlphaVisual(screen) : xcb_visualid_t{XCB_NONE};
    nWindow_ = xcb_generate_id(c);
    // The background is None until the program paints: a window just created
    // shows nothing of its own.
    uint32_t mask =
        XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK;
    std::vector<uint32_t> values{XCB_BACK_PIXMAP_NONE, 0, 1,
                                 XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    if (alpha != XCB_NONE) {
        nColormap_ = xcb_generate_id(c);
        xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, nColormap_, screen->root, alpha);
        mask |= XCB_CW_COLORMAP;
        values.push_back(nColormap_);
        nDepth_ = 32;
    } else {
        nDepth_ = screen->root_depth;
    }
    xcb_create_window(c, nDepth_, nWindow_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      alpha != XCB_NONE ? alpha : screen->root_visual, mask, values.data());
    placed_ = QRect(0, 0, 1, 1);
    Describe(c, nWindow_);
    Overlays()[nWindow_] = this;
}

XcbOverlay::~XcbOverlay() {
    if (nWindow_ == 0)
        return;
    Overlays().erase(nWindow_);
    if (xcb_connection_t* c = x11::Connection()) {
        xcb_destroy_window(c, nWindow_);
        if (nColormap_ != 0)
            xcb_free_colormap(c, nColormap_);
    }
}

void XcbOverlay::Place(const QRect& device) {
    xcb_connection_t* c = x11::Connection();
    const QRect wanted(device.topLeft(), device.size().expandedTo(QSize(1, 1)));
    if (c == nullptr || nWindow_ == 0 || wanted == placed_)
        return;
    uint16_t mask = 0;
    std::vector<uint32_t> values;
    if (wanted.topLeft() != placed_.topLeft()) {
        mask |= XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
        values.push_back(static_cast<uint32_t>(wanted.x()));
        values.push_back(static_cast<uint32_t>(wanted.y()));
    }
    if (wanted.size() != placed_.size()) {
        mask |= XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        values.push_back(static_cast<uint32_t>(wanted.width()));
        values.push_back(static_cast<uint32_t>(wanted.height()));
    }
    xcb_configure_window(c, nWindow_, mask, values.data());
    placed_ = wanted;
}

void XcbOverlay::Map() {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr || nWindow_ == 0 || bMapped_)
        return;
    MarkSkipTaskbar(c, nWindow_);
    xcb_map_window(c, nWindow_);
    bMapped_ = true;
}

void XcbOverlay::Unmap() {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr || nWindow_ == 0 || !bMapped_)
        return;
    xcb_unmap_window(c, nWindow_);
    bMapped_ = false;
}

void XcbOverlay::SetName(const QString& sName) {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr || nWindow_ == 0)
        return;
    const QByteArray utf8 = sName.toUtf8();
    const xcb_atom_t utf8String = x11::AtomNamed("UTF8_STRING");
    SetProperty(c, nWindow_, "_NET_WM_NAME", utf8String, 8, static_cast<uint32_t>(utf8.size()),
                utf8.constData());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, nWindow_, XCB_ATOM_WM_NAME, utf8String, 8,
                        static_cast<uint32_t>(utf8.size()), utf8.constData());
}

void DeliverOverlayPresses() {
    std::vector<Press> presses;
    presses.swap(Presses());
    for (const Press& press : presses) {
        // An earlier handler may have unloaded this one's form.
        auto it = Overlays().find(press.window);
        if (it != Overlays().end() && it->second->onPress)
            it->second->onPress(press.nButton, press.nState, press.x, press.y);
    }
}

}  // namespace platform::qt
