// The text box: a frameless line edit that speaks to the input method as any
// other does; key presses reach OnKeyDown before the edit handles them.
// Composition and the input method's windows: composing_line_edit.h.
#include "platform/text_box.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QStyle>

#include "platform/qt/child_widget.h"
#include "platform/qt/composing_line_edit.h"
#include "platform/qt/convert.h"
#include "platform/qt/focus.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/handlers.h"
#include "platform/qt/key_codes.h"

namespace platform {

namespace {

// Sees key presses only; input-method events pass untouched, and a key the input
// method takes while composing (Enter among them) never arrives here.
class KeyDownFilter : public QObject {
  public:
    explicit KeyDownFilter(TextBox& box) : box_(&box) {}
    void Detach() { box_ = nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && box_ != nullptr) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            CallHandler(box_->OnKeyDown, qt::KeyCodeOf(key), qt::ShiftStateOf(key.modifiers()));
        }
        return QObject::eventFilter(watched, event);  // the edit still gets the key
    }

  private:
    TextBox* box_;
};

}  // namespace

struct TextBox::Impl {
    QPointer<qt::ComposingLineEdit> edit;
    KeyDownFilter* filter = nullptr;  // a child of the edit
};

TextBox::TextBox(Form& parent) : impl_(std::make_unique<Impl>()) {
    parent.impl().TakeKeyboard();
    auto* edit = new qt::ComposingLineEdit(parent.impl().widget.data());
    edit->setFrame(false);
    impl_->filter = new KeyDownFilter(*this);
    impl_->filter->setParent(edit);
    edit->installEventFilter(impl_->filter);
    edit->show();
    impl_->edit = edit;
    HideSelectionChanged();
}

TextBox::~TextBox() {
    if (impl_->edit)
        impl_->filter->Detach();
    qt::ReleaseChild(impl_->edit);
}

void TextBox::PlaceChanged() {
    qt::PlaceChild(impl_->edit, place_);
}

void TextBox::SetText(const std::string& sText) {
    if (impl_->edit)
        impl_->edit->setText(qt::ToQString(sText));
}
std::string TextBox::Text() const {
    return impl_->edit ? impl_->edit->text().toStdString() : std::string();
}

void TextBox::FontChanged() {
    if (impl_->edit)
        impl_->edit->setFont(qt::ToQFont(font_));
}

// An unfocused edit paints its selection in the inactive colours: hiding it
// means painting the selection like the background.
void TextBox::HideSelectionChanged() {
    const bool bHide = bHideSelection_;
    if (!impl_->edit)
        return;
    QPalette palette = impl_->edit->palette();
    const QPalette active = impl_->edit->style()->standardPalette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     bHide ? active.color(QPalette::Inactive, QPalette::Base)
                           : active.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     bHide ? active.color(QPalette::Inactive, QPalette::Text)
                           : active.color(QPalette::Active, QPalette::HighlightedText));
    impl_->edit->setPalette(palette);
}

void TextBox::SetFocus() {
    qt::ComposingLineEdit* edit = impl_->edit;
    if (!edit)
        return;
    qt::focus::GiveFocus(*edit);
    edit->RefreshInputMethodArea();
}

bool TextBox::HasFocus() const {
    return impl_->edit && impl_->edit->hasFocus();
}

void TextBox::MaxLengthChanged() {
    if (impl_->edit)
        impl_->edit->setMaxLength(nMaxLength_ > 0 ? nMaxLength_ : 32767);  // Qt's own default
}

}  // namespace platform
