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
    QPointer<QLabel> label;
};

Label::Label(Form& parent) : impl_(std::make_unique<Impl>()) {
    auto* label = new QLabel(parent.impl().widget.data());
    label->setAutoFillBackground(false);
    label->setWordWrap(false);
    // Left to itself, Qt guesses the format from the text, and a caption that holds tags would be
    // rendered as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks belong to the form
    label->show();
    impl_->label = label;
}

Label::~Label() {
    qt::ReleaseChild(impl_->label);
}

// Sets caption, font and place again in one go, without asking which of them changed; once Qt has
// deleted the label along with its parent, there is nothing left to update.
void Label::LooksChanged() {
    QLabel* label = impl_->label;
    if (!label)
        return;
    label->setText(qt::ToQString(sCaption_));
    label->setFont(qt::ToQFont(font_));
    qt::PlaceChild(label, place_);
}

}  // namespace platform
