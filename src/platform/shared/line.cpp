// A line's end points, colour and width: the bookkeeping every backend shares.
#include "platform/line.h"

namespace platform {

void Line::SetPoints(double nX1, double nY1, double nX2, double nY2) {
    points_ = {nX1, nY1, nX2, nY2};
    LooksChanged();
}
void Line::SetColor(Color nColor) {
    nColor_ = nColor;
    LooksChanged();
}
void Line::SetBorderWidth(int32_t nPixels) {
    nBorderWidth_ = nPixels;
    LooksChanged();
}

}  // namespace platform
