// A form's window: its kind, place, visibility and looks.
#include "platform/form.h"

#include "platform/picture.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/handlers.h"
#include "platform/qt/x11.h"

namespace platform {

namespace {

Qt::WindowFlags FlagsFor(FormStyle style) {
    switch (style) {
        case FormStyle::FixedDialog:
            return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint;
        case FormStyle::Borderless:
        default:
            return Qt::Tool | Qt::FramelessWindowHint;
    }
}

}  // namespace

void Form::Impl::ApplyGeometry(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight) {
    if (!widget)
        return;
    const QRect pixels(qt::PixelsX(nLeft), qt::PixelsY(nTop), qt::PixelsX(nWidth),
                       qt::PixelsY(nHeight));
    if (style == FormStyle::FixedDialog)
        widget->setFixedSize(pixels.size());
    widget->setGeometry(pixels);
}

Form::Form(FormStyle style) : impl_(std::make_unique<Impl>()) {
    impl_->style = style;
    auto* widget = new qt::FormWidget(FlagsFor(style));
    widget->owner = this;
    widget->backColor = qt::ToQColor(RGB(240, 240, 240));  // the system's face colour
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setFont(qt::ToQFont(impl_->font));
    widget->winId();  // the native window exists, hidden, from now on
    impl_->widget = widget;
    PlaceChanged();
}

void Form::PlaceChanged() {
    impl_->ApplyGeometry(twips_.nLeft, twips_.nTop, twips_.nWidth, twips_.nHeight);
}

Form::~Form() {
    if (qt::FormWidget* widget = impl_->widget) {
        widget->owner = nullptr;
        widget->hide();  // gone from the screen at once, even inside its own handler
        qt::x11::Flush();
        qt::ReleaseLater(widget);
    }
}

void Form::SetCaption(const std::string& sCaption) {
    if (impl_->widget)
        impl_->widget->setWindowTitle(qt::ToQString(sCaption));
}
std::string Form::Caption() const {
    return impl_->widget ? impl_->widget->windowTitle().toStdString() : std::string();
}

void Form::Show() {
    qt::FormWidget* widget = impl_->widget;
    if (!widget || widget->isVisible())
        return;
    if (++impl_->nShowCount == 1 && impl_->style == FormStyle::FixedDialog)
        Move((ScreenWidth() - Width()) / 2, (ScreenHeight() - Height()) / 2);
    widget->setAttribute(Qt::WA_ShowWithoutActivating, !impl_->bTakesFocus);
    qt::x11::MarkSkipTaskbarBeforeMap(*widget);
    widget->SyncServerBackground();
    widget->UpdatePaintMode();
    widget->show();
    qt::x11::RequestSkipTaskbarAfterMap(*widget);
    qt::x11::Flush();
}

void Form::Hide() {
    if (impl_->widget) {
        impl_->widget->hide();
        qt::x11::Flush();
    }
}

bool Form::Visible() const {
    return impl_->widget && impl_->widget->isVisible();
}

void Form::SetBackColor(Color nColor) {
    if (!impl_->widget)
        return;
    qt::FormWidget& widget = *impl_->widget;
    widget.backColor = qt::ToQColor(nColor);
    widget.bColourChangedSinceOutline = true;
    if (!widget.updatesEnabled())
        return;  // the X server repaints it at the next outline or yield

    // Only what the outline lets show needs painting again.
    if (widget.mask().isEmpty())
        widget.update();
    else
        widget.update(widget.mask());
}
Color Form::BackColor() const {
    if (!impl_->widget)
        return 0;
    const QColor c = impl_->widget->backColor;
    return RGB(c.red(), c.green(), c.blue());
}
void Form::SetForeColor(Color nColor) {
    impl_->nForeColor = nColor;
}

void Form::SetPicture(std::shared_ptr<const Picture> picture) {
    impl_->picture = std::move(picture);
    if (impl_->widget) {
        impl_->widget->picture = impl_->picture ? qt::ToQImage(*impl_->picture) : QImage();
        impl_->widget->UpdatePaintMode();
        impl_->widget->update();
    }
}

// Printed text is always kept in the form's backing image, so it survives
// whatever uncovers the window.
void Form::SetAutoRedraw(bool /*bAutoRedraw*/) {}

}  // namespace platform
