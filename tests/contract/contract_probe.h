// What a contract case needs of a window system besides the contract itself: a
// way to see what the system shows and to act as the user. One implementation
// per backend; every case is written once against this interface.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/region.h"
#include "platform/text_box.h"

namespace contract {

// Pixels; a window's origin in screen coordinates.
struct PixelRect {
    int32_t x, y, width, height;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
        return out << r.width << " x " << r.height << " at " << r.x << ", " << r.y;
    }
};

// How a taskbar sees a window. An overlay is placed and stacked by the program
// itself, beyond any window manager (override-redirect), so in no taskbar either.
enum class TaskbarView { NotManaged, Listed, Skipped, Overlay };
inline std::ostream& operator<<(std::ostream& out, TaskbarView view) {
    const char* names[] = {"not managed", "listed", "skipped", "an overlay"};
    return out << names[static_cast<int>(view)];
}

// A key as the user presses it: its name for xdotool, and what the game must get.
struct KeyStroke {
    const char* sName;
    int32_t nKeyCode;
    int32_t nShift;
};

// One entry of an opened menu as the user saw it ("-" for a separator).
struct SeenEntry {
    std::string sCaption;
    bool bChecked;
    friend bool operator==(const SeenEntry&, const SeenEntry&) = default;
};

// A message box as the user saw it before closing it with OK.
struct SeenMessageBox {
    std::string sCaption;
    std::string sText;
    int nButtons;
    bool bIcon;
    friend bool operator==(const SeenMessageBox&, const SeenMessageBox&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SeenMessageBox& box) {
        return out << "\"" << box.sCaption << "\": \"" << box.sText << "\", " << box.nButtons
                   << " button(s)" << (box.bIcon ? ", an icon" : "");
    }
};

// Stays meaningful after the form is gone.
using WindowRef = uint64_t;

// Where the keyboard may be when the game asks for it, put there from outside
// the program: the places that belong to nobody, and another program's window.
enum class KeyboardPlace { NoWindow, PointerRoot, Root, WindowManagersOwn, AnotherProgram };

class Probe {
  public:
    virtual ~Probe() = default;

    // Every case runs on one desktop that the game sees as 1280 x 800 of its
    // pixels with a 30-pixel taskbar along the bottom: at 96 dpi just that, at a
    // larger scale that many device pixels for each of the game's.
    virtual void SetUpDesktop() = 0;

    // --- what the window system shows, in the screen's device pixels ---
    virtual WindowRef WindowOf(const platform::Form& form) = 0;
    virtual bool Viewable(WindowRef window) = 0;
    virtual std::optional<PixelRect> Geometry(WindowRef window) = 0;
    // nullopt while no outline was set.
    virtual std::optional<std::vector<platform::RECT>> Outline(WindowRef window) = 0;
    virtual bool SkipsTaskbar(WindowRef window) = 0;
    virtual bool SkipsPager(WindowRef window) = 0;
    virtual TaskbarView Taskbar(WindowRef window) = 0;
    virtual int32_t WorkAreaBottom() = 0;
    // The desktop's scale, the whole factor from the game's pixels to the screen's.
    virtual int DesktopScale() = 0;
    // What the screen shows in a rectangle, row by row, as 0xRRGGBB; empty where
    // this system has no screen to read.
    virtual std::vector<uint32_t> ScreenPixels(const PixelRect& area) = 0;
    // The same of a window's own pixels (area from its corner), which no
    // compositor's shadow touches.
    virtual std::vector<uint32_t> WindowPixels(WindowRef window, const PixelRect& area) = 0;
    virtual bool HoldsKeyboardFocus(const platform::Form& form, const platform::TextBox& box) = 0;
    // The window has the keyboard (the window system's focus is on it).
    virtual bool HasKeyboard(WindowRef window) = 0;
    // Both windows are on the screen and `upper` lies above `lower`.
    virtual bool Above(WindowRef upper, WindowRef lower) = 0;
    // Returns once the window manager has dealt with everything asked of it so far.
    virtual void SyncWithWindowManager() = 0;
    // Whether the window of another program that PutKeyboard opened has the keyboard.
    virtual bool AnotherProgramHasKeyboard() = 0;
    // Whether a popup menu is open; nullopt where a menu never stays open (its
    // choice is made at once).
    virtual std::optional<bool> MenuOpen() = 0;
    // Whether a key goes where the keyboard is; where it does not, a key reaches
    // the text box it is pressed on whatever holds the keyboard.
    virtual bool KeysFollowTheKeyboard() = 0;

    // --- the user; what is done here arrives at a later yield ---
    virtual void PressKey(platform::TextBox& box, const KeyStroke& key) = 0;
    virtual void Type(platform::TextBox& box, const std::string& sText) = 0;
    // Twips from the form's top-left corner, as the game measures them.
    virtual void MouseDown(platform::Form& form, int32_t nButton, double nX, double nY) = 0;
    virtual void Click(platform::Form& form, platform::CommandButton& button, double nX,
                       double nY) = 0;
    // The close box of a form's title bar.
    virtual void RequestClose(platform::Form& form) = 0;
    // The next menu that opens gets this path of captions chosen, submenu by submenu.
    virtual void ChooseInNextMenu(platform::MenuItem& root, std::vector<std::string> path) = 0;
    // What the last chosen path showed: the entries of each menu level it opened.
    virtual std::vector<std::vector<SeenEntry>> MenuSeen() = 0;
    // Puts the keyboard there, as the desktop or the player may (another program
    // is started for it); false where this system has no such place.
    virtual bool PutKeyboard(KeyboardPlace place) = 0;
    // Ends the other program PutKeyboard started, if any: at the end of each case.
    virtual void EndAnotherProgram() = 0;
    // Every message box that opens from now on is read and closed with its OK.
    virtual void AnswerMessageBoxes() = 0;
    virtual std::vector<SeenMessageBox> MessageBoxesSeen() = 0;

    // --- time ---
    // Yields until the condition holds; false if the deadline passed first.
    virtual bool WaitFor(const std::function<bool()>& condition, int nDeadlineMs = 10000) = 0;
    // Waits without yielding: for what must happen with no event handled.
    virtual bool WaitWithoutYield(const std::function<bool()>& condition) = 0;
    // Sets the clock if this system can; false if it cannot.
    virtual bool SetClock(uint32_t nMilliseconds) = 0;
    // How far a real clock may run past a Sleep.
    virtual uint32_t SleepSlackMs() = 0;
};

// The probe of the backend this binary is linked with.
Probe& TheProbe();

}  // namespace contract
