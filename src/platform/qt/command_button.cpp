// A push button; the default one is pressed by Enter anywhere in its form.
#include "platform/command_button.h"

#include <QPointer>
#include <QPushButton>

#include "platform/qt/child_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/handlers.h"

namespace platform {

struct CommandButton::Impl {
    // Goes null by itself when Qt deletes the widget, for instance along with its parent form, so
    // the methods below test it before use.
    QPointer<QPushButton> button;
};

CommandButton::CommandButton(Form& parent) : impl_(std::make_unique<Impl>()) {
    parent.impl().TakeKeyboard();
    auto* button = new QPushButton(parent.impl().widget.data());
    // OnClick is read at each click, so a handler assigned or replaced after construction still
    // takes effect.
    QObject::connect(button, &QPushButton::clicked, [this] { CallHandler(OnClick); });
    button->show();
    impl_->button = button;
}

CommandButton::~CommandButton() {
    // The button is hidden at once but deleted later, since this may run inside its own click
    // handler.
    qt::ReleaseChild(impl_->button);
}

void CommandButton::PlaceChanged() {
    qt::PlaceChild(impl_->button, place_);
}

void CommandButton::CaptionChanged() {
    if (impl_->button)
        impl_->button->setText(qt::ToQString(sCaption_));
}

void CommandButton::DefaultChanged() {
    const bool bDefault = bDefault_;
    QPushButton* button = impl_->button;
    if (!button)
        return;
    button->setDefault(bDefault);
    button->setAutoDefault(bDefault);
    if (auto* form = dynamic_cast<qt::FormWidget*>(button->parentWidget()); form != nullptr) {
        // Only the recorded button clears the record: if B becomes the default before A gives it
        // up, A's call finds B there and leaves it.
        if (bDefault)
            form->defaultButton = button;
        else if (form->defaultButton == button)
            form->defaultButton = nullptr;
    }
    if (bDefault)
        button->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
