// A headless line: nothing to draw, its state is the shared record.
#include "platform/line.h"
#include "platform/headless/system.h"

namespace platform {

struct Line::Impl {};

Line::Line(Form& /*parent*/) : impl_(std::make_unique<Impl>()) {}
Line::~Line() = default;
void Line::LooksChanged() {}

}  // namespace platform

namespace platform::headless {

LineState Inspect(const Line& line) {
    const Line::tPoints& p = line.Points();
    return {p.nX1, p.nY1, p.nX2, p.nY2, line.GetColor(), line.BorderWidth()};
}

}  // namespace platform::headless
