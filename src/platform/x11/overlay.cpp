#include "platform/x11/overlay.h"

#include <xcb/xcb.h>

#include <unistd.h>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/x11/atoms.h"
#include "platform/x11/stacking.h"
#include "platform/x11/window_manager.h"

namespace platform::x11 {

namespace {

// The overlays by window; never destroyed, as forms may be unloaded at exit.
std::map<uint32_t, Overlay*>& Overlays() {
    static auto* overlays = new std::map<uint32_t, Overlay*>;
    return *overlays;
}

struct Press {
    uint32_t window;
    int nButton;
    uint16_t nState;
    int x, y;
};

// Heard among the connection's events, for the handlers at the end of the yield.
std::vector<Press>& Presses() {
    static auto* presses = new std::vector<Press>;
    return *presses;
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
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, AtomNamed(c, name), type, nFormat, nCount,
                        data);
}

// What a window manager, a pager and a compositor read of an overlay, all set
// before it is first mapped.
void Describe(xcb_connection_t* c, xcb_window_t window, const std::string& sInstance,
              const std::string& sClass) {
    std::string sWmClass = sInstance + '\0' + sClass + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(sWmClass.size()), sWmClass.data());
    const uint32_t nPid = static_cast<uint32_t>(getpid());
    SetProperty(c, window, "_NET_WM_PID", XCB_ATOM_CARDINAL, 32, 1, &nPid);
    // Compositors give no shadow to a drag-and-drop icon, which is what a
    // window the program moves about itself is most like (picom, xcompmgr:
    // contract.qt.desktop.picom, contract.qt.desktop.xcompmgr).
    const xcb_atom_t dnd = AtomNamed(c, "_NET_WM_WINDOW_TYPE_DND");
    SetProperty(c, window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, 32, 1, &dnd);
    const uint32_t nNoShadow = 0;
    SetProperty(c, window, "_COMPTON_SHADOW", XCB_ATOM_CARDINAL, 32, 1, &nNoShadow);
    // Never the keyboard: no WM_TAKE_FOCUS, and input false.
    const uint32_t hints[9] = {1 /* InputHint */, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        9, hints);
}

}  // namespace

Overlay::Overlay(xcb_connection_t* c, bool bComposited, const std::string& sInstance,
                 const std::string& sClass)
    : c_(c), bComposited_(bComposited) {
    if (c == nullptr)
        return;
    xcb_screen_t* screen = DefaultScreen(c);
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
    placed_ = Rect{0, 0, 1, 1};
    Describe(c, nWindow_, sInstance, sClass);
    Overlays()[nWindow_] = this;
}

Overlay::~Overlay() {
    if (nWindow_ == 0)
        return;
    Overlays().erase(nWindow_);
    stacking::OverlayHidden(nWindow_);
    xcb_destroy_window(c_, nWindow_);
    if (nColormap_ != 0)
        xcb_free_colormap(c_, nColormap_);
}

void Overlay::Place(const Rect& device) {
    const Rect wanted{device.x, device.y, std::max(device.width, 1), std::max(device.height, 1)};
    if (nWindow_ == 0 || wanted == placed_)
        return;
    uint16_t mask = 0;
    std::vector<uint32_t> values;
    if (wanted.x != placed_.x || wanted.y != placed_.y) {
        mask |= XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
        values.push_back(static_cast<uint32_t>(wanted.x));
        values.push_back(static_cast<uint32_t>(wanted.y));
    }
    if (wanted.width != placed_.width || wanted.height != placed_.height) {
        mask |= XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        values.push_back(static_cast<uint32_t>(wanted.width));
        values.push_back(static_cast<uint32_t>(wanted.height));
    }
    xcb_configure_window(c_, nWindow_, mask, values.data());
    placed_ = wanted;
}

// Out of every taskbar and pager, as every window of the program is; before
// each mapping, as a window manager erases the state of a window unmapped
// (mutter: contract.qt.desktop.mutter, QtDesktop.ShapeDumpPrintsWhatTheServerHolds).
void Overlay::Map() {
    if (nWindow_ == 0 || bMapped_)
        return;
    MarkSkipTaskbarBeforeMap(c_, nWindow_);
    xcb_map_window(c_, nWindow_);
    bMapped_ = true;
}

void Overlay::Unmap() {
    if (nWindow_ == 0 || !bMapped_)
        return;
    xcb_unmap_window(c_, nWindow_);
    bMapped_ = false;
}

void Overlay::SetName(const std::string& sName) {
    if (nWindow_ == 0)
        return;
    const xcb_atom_t utf8String = AtomNamed(c_, "UTF8_STRING");
    const auto nLength = static_cast<uint32_t>(sName.size());
    SetProperty(c_, nWindow_, "_NET_WM_NAME", utf8String, 8, nLength, sName.data());
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, nWindow_, XCB_ATOM_WM_NAME, utf8String, 8,
                        nLength, sName.data());
}

const xcb_button_press_event_t* OverlayPress(const xcb_generic_event_t* event) {
    if ((event->response_type & 0x7f) != XCB_BUTTON_PRESS)
        return nullptr;
    const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
    return Overlays().count(press->event) != 0 ? press : nullptr;
}

void KeepOverlayPress(const xcb_button_press_event_t& press) {
    Presses().push_back({press.event, press.detail, press.state, press.event_x, press.event_y});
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

}  // namespace platform::x11
