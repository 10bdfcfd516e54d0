// A label: one line of text on the form's own background.
#include "platform/label.h"

#include <QLabel>
#include <QPointer>

#include "platform/qt/child_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/handlers.h"

namespace platform {

struct Label::Impl {
    // Turns null if the form's widget, its Qt parent, deletes the label first, so the caption and
    // font calls test it.
    QPointer<QLabel> label;
};

Label::Label(Form& parent) : impl_(std::make_unique<Impl>()) {
    auto* label = new QLabel(parent.impl().widget.data());
    // Leaves what lies behind the text visible.
    label->setAutoFillBackground(false);
    label->setWordWrap(false);
    // Without this Qt guesses the format, and a caption that looks like rich text would lose its
    // markup characters.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks belong to the form
    label->show();
    impl_->label = label;
}

Label::~Label() {
    qt::ReleaseChild(impl_->label);
}

void Label::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    qt::PlaceChild(impl_->label, nLeft, nTop, nWidth, nHeight);
}

void Label::SetCaption(const std::string& sCaption) {
    if (impl_->label)
        impl_->label->setText(qt::ToQString(sCaption));
    qt::ChildChanged(impl_->label);
}
std::string Label::Caption() const {
    // A label already deleted reads as an empty caption; otherwise the text comes back as UTF-8.
    return impl_->label ? impl_->label->text().toStdString() : std::string();
}

void Label::SetFont(const Font& font) {
    if (impl_->label)
        impl_->label->setFont(qt::ToQFont(font));
    qt::ChildChanged(impl_->label);
}

}  // namespace platform
