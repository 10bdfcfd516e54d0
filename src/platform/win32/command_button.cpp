// A push button; the default one is pressed by Enter anywhere in its form.
#include "platform/win32/system.h"

#include "platform/command_button.h"
#include "platform/win32/controls.h"
#include "platform/win32/form_impl.h"
#include "platform/win32/window_system.h"

namespace platform {

struct CommandButton::Impl {
    HWND button = nullptr;
    // Kept as a window handle, so that FormOf can tell whether the form still exists.
    HWND form = nullptr;
};

CommandButton::CommandButton(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().hwnd;
    // Created with no size or caption; PlaceChanged and CaptionChanged supply them.
    impl_->button =
        ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                          0, 0, 0, impl_->form, nullptr, win32::Instance(), nullptr);
    ::SetWindowLongPtrW(impl_->button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SendMessageW(impl_->button, WM_SETFONT,
                   reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ++parent.impl().nButtons;
}

CommandButton::~CommandButton() {
    // The form may be unloaded before its button, so it is looked up afresh. Its handles to this
    // button are cleared, or a later showing would try to give the keyboard to a destroyed window.
    if (Form::Impl* form = win32::FormOf(impl_->form)) {
        --form->nButtons;
        if (form->defaultButton == impl_->button)
            form->defaultButton = nullptr;
        if (form->focusControl == impl_->button)
            form->focusControl = nullptr;
    }
    win32::ReleaseWindow(impl_->button);
}

void CommandButton::PlaceChanged() {
    win32::PlaceChild(impl_->button, place_);
}

void CommandButton::CaptionChanged() {
    ::SetWindowTextW(impl_->button, win32::Wide(sCaption_).c_str());
}

void CommandButton::DefaultChanged() {
    const bool bDefault = bDefault_;
    ::SendMessageW(impl_->button, BM_SETSTYLE, bDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    Form::Impl* form = win32::FormOf(impl_->form);
    if (form == nullptr)
        return;
    if (bDefault) {
        form->defaultButton = impl_->button;
        // A hidden form only remembers the button; Form::ShowHidden gives it the keyboard later.
        form->focusControl = impl_->button;
        if (::IsWindowVisible(impl_->form))
            ::SetFocus(impl_->button);
    } else if (form->defaultButton == impl_->button) {
        // Only the current default steps down: if another button has taken the role since, its
        // handle stays.
        form->defaultButton = nullptr;
    }
}

namespace win32 {

void ClickButton(HWND button) {
    // The constructor stored this pointer in the window.
    auto* owner = reinterpret_cast<CommandButton*>(::GetWindowLongPtrW(button, GWLP_USERDATA));
    if (owner != nullptr)
        CallHandler(owner->OnClick);  // may unload the button and its form
}

// Left, top, width and height are each rounded on their own; stacking order and activation stay as
// they are.
void PlaceChild(HWND control, const tControlPlace& place) {
    ::SetWindowPos(control, nullptr, PixelsX(place.nLeft), PixelsY(place.nTop),
                   PixelsX(place.nWidth), PixelsY(place.nHeight), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32

}  // namespace platform
