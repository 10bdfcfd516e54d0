// A form's caption, back colour, picture and auto-redraw flag: the bookkeeping
// every backend shares. The backend hears of each change through its hook.
#include "platform/form.h"

namespace platform {

void Form::SetCaption(const std::string& sCaption) {
    sCaption_ = sCaption;
    CaptionChanged();
}

void Form::SetBackColor(Color nColor) {
    const Color nPrevious = nBackColor_;
    nBackColor_ = nColor;
    BackColorChanged(nPrevious);
}

void Form::SetPicture(std::shared_ptr<const Picture> picture) {
    picture_ = std::move(picture);
    PictureChanged();
}

// Every backend keeps what the form shows (back colour, picture, printed text,
// drawn controls) and draws it again whenever the window system asks, so the
// flag changes nothing on the screen.
void Form::SetAutoRedraw(bool bAutoRedraw) {
    bAutoRedraw_ = bAutoRedraw;
}

}  // namespace platform
