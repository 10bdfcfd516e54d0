// The text box: an EDIT control, which gets the system's input method (IME) for
// free; key-downs reach OnKeyDown, with the virtual-key code, before the edit
// handles them. A key the IME takes while composing arrives as VK_PROCESSKEY
// (229), so the Enter that confirms a conversion is never taken for an answer.
// Not every IME hides that Enter: some send it on as VK_RETURN while the
// composition is still open, or right after it has ended, before the key is
// released. The box follows the composition (WM_IME_STARTCOMPOSITION to
// WM_IME_ENDCOMPOSITION) and gives such an Enter as VK_PROCESSKEY too.
#include "platform/win32/system.h"

#include "platform/text_box.h"
#include "platform/win32/controls.h"
#include "platform/win32/focus.h"
#include "platform/win32/fonts.h"
#include "platform/win32/form_impl.h"
#include "platform/win32/native.h"
#include "platform/win32/window_system.h"

namespace platform {

namespace {

WNDPROC editProc = nullptr;  // the system's own, the same for every edit

LRESULT CALLBACK KeyDownFilter(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace

struct TextBox::Impl {
    HWND edit = nullptr;
    HWND form = nullptr;
    bool bComposing = false;
    bool bCommitKeyDown = false;  // a composition ended; its key is not released yet

    void Create(TextBox& box, const std::wstring& sText, const ::RECT& place) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
        if (!box.HideSelection())
            style |= ES_NOHIDESEL;
        edit = ::CreateWindowExW(0, L"EDIT", sText.c_str(), style, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, form, nullptr,
                                 win32::Instance(), nullptr);
        ::SetWindowLongPtrW(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&box));
        auto* previous = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeyDownFilter)));
        if (editProc == nullptr)
            editProc = previous;
        ::SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(win32::FontHandle(box.GetFont())),
                       FALSE);
        // A limit of 0 is the edit's own largest one, as the game's 0 is no limit.
        ::SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(box.MaxLength()), 0);
        if (Form::Impl* owner = win32::FormOf(form))
            owner->focusControl = edit;
    }

    // The key code the game gets for a key-down.
    int32_t KeyCode(WPARAM wParam) const {
        if (wParam == VK_RETURN && (bComposing || bCommitKeyDown))
            return VK_PROCESSKEY;
        return static_cast<int32_t>(wParam);
    }

    void Follow(UINT message) {
        switch (message) {
            case WM_IME_STARTCOMPOSITION:
                bComposing = true;
                break;
            case WM_IME_ENDCOMPOSITION:
                bComposing = false;
                bCommitKeyDown = true;
                break;
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_SETFOCUS:  // a key released in another window was never seen here
                bCommitKeyDown = false;
                break;
            default:
                break;
        }
    }

    ::RECT Place() const {
        ::RECT place{};
        ::GetWindowRect(edit, &place);
        ::MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
        return place;
    }
};

namespace {

LRESULT CALLBACK KeyDownFilter(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<TextBox*>(::GetWindowLongPtrW(edit, GWLP_USERDATA));
    if (box != nullptr && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)) {
        CallHandler(box->OnKeyDown, box->impl().KeyCode(wParam), win32::ShiftState());
        if (!::IsWindow(edit))
            return 0;
    }
    if (box != nullptr)
        box->impl().Follow(message);
    // A single-line edit beeps at Enter; the game takes Enter itself.
    if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n'))
        return 0;
    return ::CallWindowProcW(editProc, edit, message, wParam, lParam);
}

}  // namespace

TextBox::TextBox(Form& parent) : impl_(std::make_unique<Impl>()) {
    parent.impl().bTakesFocus = true;
    impl_->form = parent.impl().hwnd;
    const LONG_PTR exStyle = ::GetWindowLongPtrW(impl_->form, GWL_EXSTYLE);
    ::SetWindowLongPtrW(impl_->form, GWL_EXSTYLE, exStyle & ~LONG_PTR{WS_EX_NOACTIVATE});
    impl_->Create(*this, L"", {0, 0, 0, 0});
}

TextBox::~TextBox() {
    if (Form::Impl* owner = win32::FormOf(impl_->form); owner && owner->focusControl == impl_->edit)
        owner->focusControl = nullptr;
    win32::ReleaseWindow(impl_->edit);
}

void TextBox::PlaceChanged() {
    win32::PlaceChild(impl_->edit, place_);
}

void TextBox::SetText(const std::string& sText) {
    ::SetWindowTextW(impl_->edit, win32::Wide(sText).c_str());
}
std::string TextBox::Text() const {
    const int n = ::GetWindowTextLengthW(impl_->edit);
    std::wstring sText(static_cast<size_t>(n) + 1, L'\0');
    ::GetWindowTextW(impl_->edit, sText.data(), n + 1);
    sText.resize(static_cast<size_t>(n));
    return win32::Narrow(sText);
}

void TextBox::FontChanged() {
    ::SendMessageW(impl_->edit, WM_SETFONT, reinterpret_cast<WPARAM>(win32::FontHandle(font_)),
                   TRUE);
}

// ES_NOHIDESEL is fixed when an edit is made: a change makes the edit anew, with
// its text, place and font.
void TextBox::HideSelectionChanged() {
    const bool bHidesNow = (::GetWindowLongPtrW(impl_->edit, GWL_STYLE) & ES_NOHIDESEL) == 0;
    if (bHidesNow == bHideSelection_)
        return;
    const std::wstring sText = win32::Wide(Text());
    const ::RECT place = impl_->Place();
    const bool bHadFocus = HasFocus();
    HWND old = impl_->edit;
    impl_->Create(*this, sText, place);
    win32::ReleaseWindow(old);
    if (bHadFocus)
        ::SetFocus(impl_->edit);
}

// The edit counts UTF-16 units, as the contract does, and cuts a paste to what fits.
void TextBox::MaxLengthChanged() {
    ::SendMessageW(impl_->edit, EM_LIMITTEXT, static_cast<WPARAM>(nMaxLength_), 0);
}

void TextBox::SetFocus() {
    win32::TakeKeyboard(impl_->form, impl_->edit);
}

bool TextBox::HasFocus() const {
    return impl_->edit != nullptr && ::GetFocus() == impl_->edit;
}

namespace win32 {

HWND NativeControl(const TextBox& box) {
    return box.impl().edit;
}

}  // namespace win32

}  // namespace platform
