// A test's own look at the X server: what it holds about a window, asked over
// a connection of the test's own, so nothing the program under test believes
// gets in between.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
    // The events every client together selects on the window (0 if it is gone).
    uint32_t AllEventMasks(uint32_t window);
    // Takes a window out of the window manager's hands from its next mapping on,
    // as an overlay the program stacks itself: nothing else then shapes or paints
    // it. False gives it back.
    void MakeOverlay(uint32_t window, bool bOverlay = true);
    // The colour the screen shows at a point of the root, as 0xRRGGBB.
    std::optional<uint32_t> ScreenPixel(int32_t x, int32_t y);
    // From now on counts the bounding-shape changes of the window.
    void CountShapeChanges(uint32_t window);
    // How many the server has sent since counting began. Only changes the server
    // has made by now count: a client whose requests must be in has to have had
    // a reply to a later request of its own.
    int ShapeChanges(uint32_t window);

    // The root's _NET_CLIENT_LIST: the windows the window manager manages.
    std::vector<uint32_t> ClientList();
    // The root's _NET_ACTIVE_WINDOW (0 if none).
    uint32_t ActiveWindow();
    // The root's _NET_WORKAREA for the first desktop.
    std::optional<Rect> WorkArea();
    // The window that has the keyboard focus (0 if none).
    uint32_t InputFocus();
    // Places of the keyboard that belong to no program: no window, PointerRoot,
    // the root, a viewable window of the window manager's own (its check window
    // or a frame).
    enum class NobodysPlace { NoWindow, PointerRoot, Root, WindowManagersOwn };
    // Puts the X server's keyboard focus there, as a desktop may leave it; false
    // if the place is not to be found or the focus did not go there.
    bool PutFocus(NobodysPlace place);

    // What the window tells the window manager and compositors of itself.
    struct Hints {
        bool bOverrideRedirect = false;
        bool bInputHint = true;          // WM_HINTS input, true when not set
        bool bTakeFocus = false;         // WM_TAKE_FOCUS among WM_PROTOCOLS
        uint32_t transientFor = 0;       // WM_TRANSIENT_FOR, 0 if none
        std::vector<std::string> types;  // _NET_WM_WINDOW_TYPE
    };
    std::optional<Hints> HintsOf(uint32_t window);
    // A CARDINAL property of the window (empty when it has none).
    std::vector<uint32_t> CardinalsOf(uint32_t window, const char* property);
    // The root's children from the bottom of the stack to its top.
    std::vector<uint32_t> StackingOrder();
    // The root's child that holds the window (its frame, or itself).
    uint32_t TopLevelOf(uint32_t window);
    // A plain window of another client, mapped; the window manager manages it,
    // unless it is unmanaged (override-redirect), as a window manager's frame is.
    uint32_t MapForeignWindow(int x, int y, int width, int height, bool bUnmanaged = false);
    // Asks the window manager to activate and raise the window, as a click would.
    void Activate(uint32_t window);
    void Destroy(uint32_t window);
    // What the screen shows in a rectangle of the root, row by row, as 0xRRGGBB
    // (a 24-bit true-colour screen); empty if it cannot be read.
    std::vector<uint32_t> RootImage(const Rect& area);
    // Whether a compositing manager holds the screen's _NET_WM_CM_S0 selection.
    bool CompositorRunning();
    // The window's depth in bits (24, or 32 for a visual with alpha).
    std::optional<uint8_t> Depth(uint32_t window);
    // The window's own pixels in a rectangle of it, row by row, as the server holds
    // them (0xAARRGGBB for a depth of 32; the top byte means nothing at 24),
    // whatever a compositor makes of them; empty if they cannot be read.
    std::vector<uint32_t> WindowImage(uint32_t window, const Rect& area);
    // Puts a window of the root on top of its siblings.
    void Raise(uint32_t window);

    // Asks the window manager to close the window, as its close box does.
    void RequestClose(uint32_t window);

    // Holds back every other client's requests (a server grab) until the hold
    // ends with the object, so that what the probe reads meanwhile stays true
    // for what it does next: a window's shape, say, for a click aimed into it.
    class Hold {
      public:
        explicit Hold(XProbe& probe);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        XProbe& probe_;
    };
    // Moves the pointer to a point of the root, as a player's hand does (the
    // XTEST extension's fake input): the root's child under it now (a window
    // manager's frame, an overlay, or 0 for the root itself); nullopt when the
    // server has no XTEST.
    std::optional<uint32_t> MovePointer(int32_t x, int32_t y);
    // Presses and releases the button where the pointer is; once it returns,
    // the server has delivered both.
    void Click(uint8_t nButton);
    // Whether another client holds both the pointer and the keyboard in an
    // active grab, as a pop-up menu does once it takes the input. The probe
    // tries to grab them itself, the server held, and lets go at once.
    bool OthersGrabInput();

    // A keycode that gives this keysym unshifted: the one that already does, or a
    // spare one bound to it alone, so that key events for it keep their meaning
    // however late they are read. 0 if no keycode is free.
    uint8_t BindKeysym(uint32_t keysym);
    // The keysym of a Unicode character, and its name for xdotool.
    static uint32_t KeysymOf(char32_t c);
    static std::string KeysymName(char32_t c);

    // Returns once the window manager has handled every request made before the
    // call (it passes on a configure request queued behind them); false if it
    // did not answer by the deadline.
    bool SyncWithWindowManager(int nDeadlineMs = 5000);

  private:
    void TakeEvents();
    std::vector<uint32_t> Cardinals(uint32_t window, const char* property, uint32_t type);
    // An EWMH request about the window, sent to the root for the window manager.
    void SendToRoot(uint32_t window, const char* sType, uint32_t nData0, uint32_t nData1);

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    int nShapeEvent_ = -1;
    std::vector<std::pair<uint32_t, int>> shapeChanges_;
};

}  // namespace xprobe
