// A headless line: its end points, colour and width, as recorded.
#include "platform/line.h"
#include "platform/headless/system.h"

namespace platform {

struct Line::Impl {
    headless::LineState state{0, 0, 0, 0, RGB(0, 0, 0), 1};
};

Line::Line(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Line::~Line() = default;
void Line::SetPoints(double nX1, double nY1, double nX2, double nY2) {
    impl_->state.nX1 = nX1;
    impl_->state.nY1 = nY1;
    impl_->state.nX2 = nX2;
    impl_->state.nY2 = nY2;
}
void Line::SetColor(Color nColor) {
    impl_->state.nColor = nColor;
}
void Line::SetBorderWidth(int32_t nPixels) {
    impl_->state.nBorderWidth = nPixels;
}

}  // namespace platform

namespace platform::headless {

LineState Inspect(const Line& line) {
    return line.impl().state;
}

}  // namespace platform::headless
