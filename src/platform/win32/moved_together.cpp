// Moves and showings held while a MovedTogether lives, then made in one
// BeginDeferWindowPos / EndDeferWindowPos: the windows change place together,
// and SWP_NOCOPYBITS keeps the system from copying old bits to the new place,
// which the window's new outline may not want (a balloon's text showed doubled).
// The window in front moves first, so that none moves over one still to move.
#include "platform/win32/system.h"

#include <algorithm>
#include <vector>

#include "platform/moved_together.h"
#include "platform/win32/form_impl.h"
#include "platform/win32/moved_together.h"

namespace platform {

namespace {

struct Held {
    HWND hwnd;
    ::RECT place;
    bool bPlace, bShow;
};

int nDepth = 0;
std::vector<Held> held;

Held& HeldFor(HWND hwnd) {
    for (Held& h : held)
        if (h.hwnd == hwnd)
            return h;
    return held.emplace_back(Held{hwnd, {}, false, false});
}

// Wine (on X11) moves the windows of a batch one after the other. A window that
// moves over a neighbour still to move hides that neighbour's pixels, which the
// X server then cannot carry along when the neighbour moves: Wine paints them
// again only when the program next pumps its messages, a frame later. A
// balloon stepping right showed its word cut and its outline notched for about
// 90 ms after every step. So a batch that moves right goes rightmost first.
void LeadingFirst(std::vector<Held>& windows) {
    long nRightwards = 0;
    for (const Held& h : windows) {
        ::RECT now;
        if (h.bPlace && ::IsWindowVisible(h.hwnd) && ::GetWindowRect(h.hwnd, &now))
            nRightwards += h.place.left - now.left;
    }
    if (nRightwards > 0)
        std::stable_sort(windows.begin(), windows.end(),
                         [](const Held& a, const Held& b) { return a.place.left > b.place.left; });
}

// The game places the balloon's pieces in every frame, mostly where they are: a
// batch of such places would still cost Wine a ConfigureWindow for each window
// and keep the program inside the batch for a millisecond or more.
void DropPlacesAlreadyHeld(std::vector<Held>& windows) {
    for (Held& h : windows) {
        ::RECT now;
        if (h.bPlace && ::GetWindowRect(h.hwnd, &now) && ::EqualRect(&now, &h.place))
            h.bPlace = false;
    }
    std::erase_if(windows, [](const Held& h) { return !h.bPlace && !h.bShow; });
}

void MoveHeld() {
    std::vector<Held> windows;
    windows.swap(held);
    DropPlacesAlreadyHeld(windows);
    if (windows.empty())
        return;
    LeadingFirst(windows);
    HDWP batch = ::BeginDeferWindowPos(static_cast<int>(windows.size()));
    std::vector<HWND> shown;
    for (const Held& h : windows) {
        if (batch == nullptr || !::IsWindow(h.hwnd))
            continue;
        UINT flags = SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOCOPYBITS;
        flags |= h.bPlace ? 0 : SWP_NOMOVE | SWP_NOSIZE;
        flags |= h.bShow ? SWP_SHOWWINDOW : SWP_NOZORDER;
        batch = ::DeferWindowPos(batch, h.hwnd, h.bShow ? HWND_TOPMOST : nullptr, h.place.left,
                                 h.place.top, h.place.right - h.place.left,
                                 h.place.bottom - h.place.top, flags);
        if (h.bShow)
            shown.push_back(h.hwnd);
    }
    if (batch != nullptr)
        ::EndDeferWindowPos(batch);
    for (HWND hwnd : shown) win32::PaintForNextFlush(hwnd);  // their looks at once, together
}

}  // namespace

MovedTogether::MovedTogether() {
    ++nDepth;
}
MovedTogether::~MovedTogether() {
    if (--nDepth == 0)
        MoveHeld();
}

namespace win32 {

bool HoldPlace(HWND hwnd, const ::RECT& place) {
    if (nDepth == 0)
        return false;
    Held& h = HeldFor(hwnd);
    h.place = place;
    h.bPlace = true;
    return true;
}

bool HoldShowing(HWND hwnd) {
    if (nDepth == 0)
        return false;
    HeldFor(hwnd).bShow = true;
    return true;
}

}  // namespace win32

}  // namespace platform
