// Text on a form: its font, printing at the text position, measuring.
#include <QFontMetricsF>
#include <QPainter>

#include "platform/form.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_impl.h"

namespace platform {

void Form::SetFont(const Font& font) {
    impl_->font = font;
    if (impl_->widget)
        impl_->widget->setFont(qt::ToQFont(font));
}
const Font& Form::GetFont() const {
    return impl_->font;
}

void Form::Cls() {
    impl_->nCurrentX = 0;
    impl_->nCurrentY = 0;
    if (impl_->widget) {
        impl_->widget->printed.fill(Qt::transparent);
        impl_->widget->ContentChanged();
    }
}

void Form::SetCurrentX(double nX) {
    impl_->nCurrentX = nX;
}
void Form::SetCurrentY(double nY) {
    impl_->nCurrentY = nY;
}

// The text's top sits at the text position; then the position goes to the start
// of the next line.
void Form::Print(const std::string& sText) {
    qt::FormWidget* widget = impl_->widget;
    if (!widget)
        return;
    const QFont font = qt::ToQFont(impl_->font);
    const QFontMetricsF metrics(font, widget);
    {
        QPainter painter(&widget->PrintSurface());
        painter.setFont(font);
        painter.setPen(qt::ToQColor(impl_->nForeColor));
        const QPointF top(impl_->nCurrentX / TwipsPerPixelX(), impl_->nCurrentY / TwipsPerPixelY());
        painter.drawText(top + QPointF(0, metrics.ascent()), qt::ToQString(sText));
    }
    impl_->nCurrentX = 0;
    impl_->nCurrentY += metrics.height() * TwipsPerPixelY();
    widget->UpdatePaintMode();
    widget->ContentChanged();
}

double Form::TextWidth(const std::string& sText) const {
    const QFontMetricsF metrics(qt::ToQFont(impl_->font), impl_->widget.data());
    return metrics.horizontalAdvance(qt::ToQString(sText)) * TwipsPerPixelX();
}

}  // namespace platform
