// Form::PopupMenu: a native popup menu built from the entries each time it
// opens, tracked at the pointer until it closes.
#include "platform/win32/system.h"

#include <vector>

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/win32/form_impl.h"
#include "platform/win32/window_system.h"

namespace platform {

namespace {

// Entry n of the menu has the command n + 1 (0 is "nothing chosen").
void AddEntries(HMENU menu, const MenuItem& parent, std::vector<MenuItem*>& entries) {
    for (MenuItem* item : parent.Children()) {
        if (!item->Visible())
            continue;
        const std::wstring sCaption = win32::Wide(item->Caption());
        if (item->IsSeparator()) {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!item->Children().empty()) {
            HMENU submenu = ::CreatePopupMenu();
            AddEntries(submenu, *item, entries);
            ::AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu),
                          sCaption.c_str());
        } else {
            entries.push_back(item);
            ::AppendMenuW(menu, MF_STRING | (item->Checked() ? MF_CHECKED : MF_UNCHECKED),
                          entries.size(), sCaption.c_str());
        }
    }
}

// The program's own window that holds the foreground, if one does.
HWND OwnForegroundForm() {
    HWND foreground = ::GetForegroundWindow();
    DWORD nProcess = 0;
    if (foreground != nullptr)
        ::GetWindowThreadProcessId(foreground, &nProcess);
    if (nProcess != ::GetCurrentProcessId() || win32::FormOf(foreground) == nullptr ||
        !::IsWindowVisible(foreground))
        return nullptr;
    return foreground;
}

}  // namespace

// Timers and other messages of the program are handled while the menu is open.
//
// A menu reads the keyboard, and closes at a click elsewhere, only while its
// owner is the foreground window. When one of the program's forms has it (the
// answer box), that form owns the menu and keeps the keyboard: moving it to the
// form clicked and back would send the menu's last key, still on its way through
// an X input method, to a window that no longer listens, and under Wine that
// stray key makes the input method miss the next key the player types. Otherwise
// the clicked form becomes the foreground window, which the system allows just
// after the user's click, and the window that had it gets it back afterwards: an
// overlay never stays active.
void Form::PopupMenu(MenuItem& root) {
    std::vector<MenuItem*> entries;
    HMENU menu = ::CreatePopupMenu();
    AddEntries(menu, root, entries);
    POINT at{};
    ::GetCursorPos(&at);
    HWND owner = OwnForegroundForm();
    HWND previous = ::GetForegroundWindow();
    if (owner == nullptr) {
        owner = impl_->hwnd;
        ::SetForegroundWindow(owner);
    }
    const UINT nChosen = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x,
                         at.y, 0, owner, nullptr));
    ::PostMessageW(owner, WM_NULL, 0, 0);
    ::DestroyMenu(menu);  // and its submenus
    if (previous != owner && ::GetForegroundWindow() == owner) {
        if (previous != nullptr && ::IsWindowVisible(previous))
            ::SetForegroundWindow(previous);
        else
            ::SetActiveWindow(nullptr);
    }
    if (nChosen >= 1 && nChosen <= entries.size())
        CallHandler(entries[nChosen - 1]->OnClick);
    RethrowHandlerFailure();  // of the choice, or of a handler that ran inside the menu loop
}

}  // namespace platform
