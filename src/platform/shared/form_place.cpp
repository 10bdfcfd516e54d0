// A form's place and size in twips: the bookkeeping every backend shares. Values
// are rounded to whole twips (to nearest, ties to even); the backend hears of each
// change once, through PlaceChanged.
#include "platform/form.h"
#include "platform/numbers.h"

namespace platform {

void Form::Move(double nLeft, double nTop) {
    twips_.nLeft = RoundHalfEven(nLeft);
    twips_.nTop = RoundHalfEven(nTop);
    PlaceChanged();
}
void Form::Move(double nLeft, double nTop, double nWidth, double nHeight) {
    twips_ = {RoundHalfEven(nLeft), RoundHalfEven(nTop), RoundHalfEven(nWidth),
              RoundHalfEven(nHeight)};
    PlaceChanged();
}
void Form::SetLeft(double nLeft) {
    twips_.nLeft = RoundHalfEven(nLeft);
    PlaceChanged();
}
void Form::SetTop(double nTop) {
    twips_.nTop = RoundHalfEven(nTop);
    PlaceChanged();
}
void Form::SetWidth(double nWidth) {
    twips_.nWidth = RoundHalfEven(nWidth);
    PlaceChanged();
}
void Form::SetHeight(double nHeight) {
    twips_.nHeight = RoundHalfEven(nHeight);
    PlaceChanged();
}
int32_t Form::Left() const {
    return twips_.nLeft;
}
int32_t Form::Top() const {
    return twips_.nTop;
}
int32_t Form::Width() const {
    return twips_.nWidth;
}
int32_t Form::Height() const {
    return twips_.nHeight;
}

}  // namespace platform
