// Text on a form: its font, printing at the text position, measuring.
#include <QFontMetricsF>
#include <QPainter>

#include "platform/form.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_impl.h"

namespace platform {

void Form::FontChanged() {
    if (impl_->widget)
        impl_->widget->setFont(qt::ToQFont(font_));
}

void Form::ClearPrinted() {
    if (impl_->widget) {
        // The image is emptied but kept, so it stays non-null and still counts as content when the
        // paint mode is chosen.
        impl_->widget->printed.fill(Qt::transparent);
        impl_->widget->ContentChanged();
    }
}

double Form::PrintAtTextPosition(const std::string& sText) {
    qt::FormWidget* widget = impl_->widget;
    if (!widget)
        return 0;
    const QFont font = qt::ToQFont(font_);
    const QFontMetricsF metrics(font, widget);
    {
        // PrintSurface may replace the image with a larger one, so it is called before painting
        // starts; the block ends the painter before the image is used again.
        QPainter painter(&widget->PrintSurface());
        painter.setFont(font);
        painter.setPen(qt::ToQColor(nForeColor_));
        const QPointF top(nCurrentX_ / TwipsPerPixelX(), nCurrentY_ / TwipsPerPixelY());
        // drawText places the baseline, so adding the ascent makes the current position the top of
        // the text.
        painter.drawText(top + QPointF(0, metrics.ascent()), qt::ToQString(sText));
    }
    widget->UpdatePaintMode();
    widget->ContentChanged();
    // The line height goes back in twips, and is 0 without a window.
    return metrics.height() * TwipsPerPixelY();
}

double Form::TextWidth(const std::string& sText) const {
    const QFontMetricsF metrics(qt::ToQFont(font_), impl_->widget.data());
    return metrics.horizontalAdvance(qt::ToQString(sText)) * TwipsPerPixelX();
}

}  // namespace platform
