// A headless push button: clicked only by queued input.
#include "platform/command_button.h"

#include "platform/headless/form_impl.h"
#include "platform/headless/system.h"
#include "platform/headless/test_view.h"

namespace platform {

struct CommandButton::Impl {
    uint64_t nId = 0;
    uint64_t nFormId = 0;
    std::string sCaption;
    headless::TwipsBox place;
    bool bDefault = false;
};

CommandButton::CommandButton(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->nId = headless::Live().buttons.Add(*this);
    impl_->nFormId = parent.impl().nId;
}
CommandButton::~CommandButton() {
    headless::ReleaseFocus(impl_->nId);
    headless::Live().buttons.Remove(impl_->nId);
}

void CommandButton::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    impl_->place = headless::RoundedBox(nLeft, nTop, nWidth, nHeight);
}
void CommandButton::SetCaption(const std::string& sCaption) {
    impl_->sCaption = sCaption;
}
void CommandButton::SetDefault(bool bDefault) {
    impl_->bDefault = bDefault;
    if (bDefault)
        headless::Live().nFocusId = impl_->nId;  // any text box loses it
}

}  // namespace platform

namespace platform::headless {

CommandButtonState Inspect(const CommandButton& button) {
    const CommandButton::Impl& b = button.impl();
    return {b.sCaption, b.place.nLeft, b.place.nTop, b.place.nWidth, b.place.nHeight, b.bDefault};
}

}  // namespace platform::headless
