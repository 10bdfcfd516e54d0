// A headless label: nothing to show, its state is the shared record.
#include "platform/label.h"
#include "platform/headless/system.h"

namespace platform {

struct Label::Impl {};

Label::Label(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Label::~Label() = default;
void Label::LooksChanged() {}

}  // namespace platform

namespace platform::headless {

LabelState Inspect(const Label& label) {
    const TwipsBox place = RoundedBox(label.Place());
    return {label.Caption(), label.GetFont(), place.nLeft, place.nTop, place.nWidth, place.nHeight};
}

}  // namespace platform::headless
