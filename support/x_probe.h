// A test's own look at the X server: what it holds about a window, asked over
// a connection of the test's own, so nothing the program under test believes
// gets in between.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace xprobe {

struct Rect {
    int32_t x, y, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The bounding shape as the server reports it, in the window's own coordinates.
// An unshaped window reports its whole rectangle and bShaped false.
struct Shape {
    bool bShaped = false;
    std::vector<Rect> rects;
};

class XProbe {
  public:
    // Connects to $DISPLAY; Connected() says whether that worked.
    XProbe();
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    bool Connected() const;

    // nullopt when no such window exists (any more).
    std::optional<Shape> BoundingShape(uint32_t window);
    // The window's place and size, its origin in root coordinates.
    std::optional<Rect> RootGeometry(uint32_t window);
    // Mapped, and every ancestor mapped too.
    bool Viewable(uint32_t window);
    // Placed by its program itself, beyond any window manager.
    bool OverrideRedirect(uint32_t window);
    // The atom names of the window's _NET_WM_STATE.
    std::vector<std::string> NetWmState(uint32_t window);
    // The root's _NET_CLIENT_LIST: the windows the window manager manages.
    std::vector<uint32_t> ClientList();
    // The root's _NET_ACTIVE_WINDOW (0 if none).
    uint32_t ActiveWindow();
    // The root's _NET_WORKAREA for the first desktop.
    std::optional<Rect> WorkArea();
    // The window that has the keyboard focus (0 if none).
    uint32_t InputFocus();

    // Asks the window manager to close the window, as its close box does.
    void RequestClose(uint32_t window);

    // A keycode that gives this keysym unshifted: the one that already does, or a
    // spare one bound to it alone, so that key events for it keep their meaning
    // however late they are read. 0 if no keycode is free.
    uint8_t BindKeysym(uint32_t keysym);
    // The keysym of a Unicode character, and its name for xdotool.
    static uint32_t KeysymOf(char32_t c);
    static std::string KeysymName(char32_t c);

    // Returns once the window manager has handled every request made before the
    // call (it answers a frame-extents request, queued behind them); false if it
    // did not answer by the deadline.
    bool SyncWithWindowManager(int nDeadlineMs = 5000);

  private:
    uint32_t Atom(const char* name);
    std::vector<uint32_t> Cardinals(uint32_t window, const char* property, uint32_t type);

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
};

}  // namespace xprobe
