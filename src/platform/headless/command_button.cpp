// A headless push button: clicked only by queued input.
#include "platform/command_button.h"

#include "platform/headless/form_impl.h"
#include "platform/headless/system.h"
#include "platform/headless/test_view.h"

namespace platform {

struct CommandButton::Impl {
    uint64_t nId = 0;
    uint64_t nFormId = 0;
};

CommandButton::CommandButton(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->nId = headless::Live().buttons.Add(*this);
    impl_->nFormId = parent.impl().nId;
}
CommandButton::~CommandButton() {
    // Both calls need the id, which impl_ still holds here: members are destroyed only after the
    // destructor's body.
    headless::ReleaseFocus(impl_->nId);
    headless::Live().buttons.Remove(impl_->nId);
}

void CommandButton::PlaceChanged() {}
void CommandButton::CaptionChanged() {}
void CommandButton::DefaultChanged() {
    if (bDefault_)
        headless::Live().nFocusId = impl_->nId;  // any text box loses it
}

}  // namespace platform

namespace platform::headless {

CommandButtonState Inspect(const CommandButton& button) {
    const TwipsBox place = RoundedBox(button.Place());
    return {button.Caption(), place.nLeft,   place.nTop,
            place.nWidth,     place.nHeight, button.IsDefault()};
}

}  // namespace platform::headless
