// A form's window: its kind, place, visibility and looks.
//
// Every form is a WS_POPUP tool window (no taskbar button), topmost. The
// overlays are shown without activation and never take the keyboard; a form
// with a text box, and the fixed dialog, take it when shown.
#include "platform/win32/system.h"

#include "platform/display.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/win32/dialog_place.h"
#include "platform/win32/focus.h"
#include "platform/win32/fonts.h"
#include "platform/win32/form_impl.h"
#include "platform/win32/moved_together.h"
#include "platform/win32/region_impl.h"
#include "platform/win32/scale.h"
#include "platform/win32/window_system.h"

namespace platform {

namespace {

DWORD StyleOf(FormStyle style) {
    return style == FormStyle::FixedDialog ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_POPUP;
}
// An overlay is never activated, not even when the active window goes away; a
// form that gets a text box becomes one that can be (TextBox's constructor).
DWORD ExStyleOf(FormStyle style) {
    const DWORD common = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    return style == FormStyle::FixedDialog ? common | WS_EX_DLGMODALFRAME
                                           : common | WS_EX_NOACTIVATE;
}

}  // namespace

namespace win32 {

int GamePixelsX(double nTwips) {
    return RoundHalfEven(nTwips / TwipsPerPixelX());
}
int GamePixelsY(double nTwips) {
    return RoundHalfEven(nTwips / TwipsPerPixelY());
}
int PixelsX(double nTwips) {
    return ToDevice(GamePixelsX(nTwips));
}
int PixelsY(double nTwips) {
    return ToDevice(GamePixelsY(nTwips));
}

Form::Impl* FormOf(HWND window) {
    if (window == nullptr)
        return nullptr;
    wchar_t sClass[16] = {};
    ::GetClassNameW(window, sClass, 16);
    if (std::wstring(sClass) != kFormClass)
        return nullptr;
    return reinterpret_cast<Form::Impl*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

namespace {

BOOL CALLBACK RescaleChild(HWND child, LPARAM nOldScale) {
    ::RECT place{};
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    const auto scaled = [nOldScale](LONG n) { return n * Scale() / static_cast<LONG>(nOldScale); };
    ::SetWindowPos(child, nullptr, scaled(place.left), scaled(place.top),
                   scaled(place.right - place.left), scaled(place.bottom - place.top),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
    if (font != nullptr)
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(AtCurrentScale(font)), TRUE);
    return TRUE;
}

BOOL CALLBACK RescaleForm(HWND window, LPARAM nOldScale) {
    Form::Impl* form = FormOf(window);
    if (form == nullptr)
        return TRUE;
    HRGN outline = ::CreateRectRgn(0, 0, 0, 0);
    if (::GetWindowRgn(window, outline) != 0 /* ERROR: none set */) {
        if (HRGN scaled = ScaledRegion(outline, Scale(), static_cast<int>(nOldScale)))
            ::SetWindowRgn(window, scaled, FALSE);
    }
    ::DeleteObject(outline);
    ::EnumChildWindows(window, RescaleChild, nOldScale);
    const Form& owner = *form->owner;
    form->ApplyGeometry(owner.Left(), owner.Top(), owner.Width(), owner.Height());
    ::InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

}  // namespace

void RescaleForms(int nOldScale) {
    ::EnumThreadWindows(::GetCurrentThreadId(), RescaleForm, nOldScale);
}

}  // namespace win32

// A fixed dialog's size is its client area; its frame lies around it.
::RECT Form::Impl::NativePlace(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight) const {
    ::RECT place{win32::PixelsX(nLeft), win32::PixelsY(nTop) + win32::RowsBelowGrid(), 0, 0};
    place.right = place.left + win32::PixelsX(nWidth);
    place.bottom = place.top + win32::PixelsY(nHeight);
    if (const FormStyle style = owner->Style(); style == FormStyle::FixedDialog) {
        ::AdjustWindowRectEx(&place, StyleOf(style), FALSE, ExStyleOf(style));
    } else if (!::IsRectEmpty(&shownPart)) {
        using win32::ToDevice;
        ::RECT part{place.left + ToDevice(shownPart.left), place.top + ToDevice(shownPart.top),
                    place.left + ToDevice(shownPart.right), place.top + ToDevice(shownPart.bottom)};
        ::IntersectRect(&place, &place, &part);
    }
    return place;
}

// Wine hands a popup that covers the work area to the window manager, for good:
// framed and configured through it in every frame after. So a window to be cut
// to its outline waits, hidden, for that outline before it is placed.
void Form::Impl::ApplyGeometry(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight) {
    if (hwnd == nullptr)
        return;
    bPlaceHeld = ::IsRectEmpty(&shownPart) && !::IsWindowVisible(hwnd) && ShowsOnlyItsOutline();
    if (bPlaceHeld)
        return;
    const ::RECT place = NativePlace(nLeft, nTop, nWidth, nHeight);
    if (win32::HoldPlace(hwnd, place))
        return;
    // The game places the balloon's pieces in every frame; a place a window already
    // has would still cost Wine a round with its server and the X server.
    ::RECT now{};
    if (::GetWindowRect(hwnd, &now) && ::EqualRect(&now, &place))
        return;
    ::SetWindowPos(hwnd, nullptr, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// A form that shows more than its colour is whole again: a part of it would
// cut its picture or text.
void Form::Impl::Repaint() {
    if (hwnd == nullptr)
        return;
    if (!::IsRectEmpty(&shownPart) && !ShowsOnlyItsColour()) {
        shownPart = {0, 0, 0, 0};
        ::SetWindowRgn(hwnd, nullptr, FALSE);  // the outline was the part's own
        owner->PlaceChanged();
    }
    ::InvalidateRect(hwnd, nullptr, FALSE);
}

bool Form::Impl::ShowsOnlyItsColour() const {
    return !pictureBitmap && printed.empty() && lines.empty() && labels.empty() && images.empty();
}

Form::Form(FormStyle style) : style_(style), impl_(std::make_unique<Impl>()) {
    win32::RegisterClasses();
    impl_->owner = this;
    impl_->hwnd = ::CreateWindowExW(ExStyleOf(style), win32::kFormClass, L"", StyleOf(style), 0, 0,
                                    0, 0, nullptr, nullptr, win32::Instance(), nullptr);
    ::SetWindowLongPtrW(impl_->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl_.get()));
    if (HICON icon = win32::FormIcon()) {
        ::SendMessageW(impl_->hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        ::SendMessageW(impl_->hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
}

Form::~Form() {
    win32::ReleaseWindow(impl_->hwnd);  // gone from the screen at once, even inside its own handler
}

void Form::CaptionChanged() {
    ::SetWindowTextW(impl_->hwnd, win32::Wide(sCaption_).c_str());
}

void Form::PlaceChanged() {
    impl_->ApplyGeometry(twips_.nLeft, twips_.nTop, twips_.nWidth, twips_.nHeight);
}

// The window is painted before it shows, so it has its looks at once, even when
// the program sleeps right after showing it.
void Form::ShowHidden(bool /*bFirstShowing*/) {
    HWND hwnd = impl_->hwnd;
    // The dialog is shown active, a window for the window manager to frame. Any
    // other form is shown without activation; one with a text box asks for the
    // keyboard afterwards (activating it as it is shown would let Wine hand it to
    // the window manager, which then takes the keyboard away again).
    const bool bDialog = style_ == FormStyle::FixedDialog;
    if (impl_->bPlaceHeld) {
        impl_->bPlaceHeld = false;
        const ::RECT place = impl_->NativePlace(Left(), Top(), Width(), Height());
        ::SetWindowPos(hwnd, nullptr, place.left, place.top, place.right - place.left,
                       place.bottom - place.top,
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOREDRAW);
    }
    if (!bDialog && !impl_->bTakesFocus && win32::HoldShowing(hwnd))
        return;
    if (bDialog)
        win32::WatchPlace(*impl_);
    ::SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | (bDialog ? 0 : SWP_NOACTIVATE));
    ::UpdateWindow(hwnd);
    if (bDialog || impl_->bTakesFocus)
        win32::TakeKeyboard(hwnd, impl_->focusControl ? impl_->focusControl : hwnd);
}

// Only the player's own request shows a shown form again (a second click on a
// menu entry), so it may take the keyboard back from the player's other windows.
// Overlays never take it.
void Form::BringToFront() {
    HWND hwnd = impl_->hwnd;
    const bool bTakesKeyboard = style_ == FormStyle::FixedDialog || impl_->bTakesFocus;
    ::SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | (bTakesKeyboard ? 0 : SWP_NOACTIVATE));
    if (bTakesKeyboard)
        win32::TakeKeyboard(hwnd, impl_->focusControl ? impl_->focusControl : hwnd);
}

void Form::Hide() {
    win32::HideWindow(impl_->hwnd);
}

bool Form::Visible() const {
    return ::IsWindowVisible(impl_->hwnd) != FALSE;
}

void Form::BackColorChanged(Color nPrevious) {
    if (nBackColor_ != nPrevious)
        impl_->Repaint();
}

void Form::PictureChanged() {
    impl_->pictureBitmap = picture_ ? std::make_unique<win32::Bitmap>(*picture_) : nullptr;
    impl_->Repaint();
}

}  // namespace platform
