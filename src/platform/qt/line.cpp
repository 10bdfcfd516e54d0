// A line control, drawn by its form between end points given in twips.
#include "platform/line.h"

#include <QPointer>
#include <algorithm>

#include "platform/qt/convert.h"
#include "platform/qt/form_impl.h"

namespace platform {

struct Line::Impl {
    QPointer<qt::FormWidget> form;
    // The form's list holds the address of this member, so it must not move while the Line lives;
    // the heap-allocated Impl keeps it in place.
    qt::DrawnLine drawn;
};

Line::Line(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().widget;
    if (impl_->form)
        impl_->form->lines.push_back(&impl_->drawn);
}

Line::~Line() {
    if (qt::FormWidget* form = impl_->form) {
        // Must happen before impl_ is freed, or the form would keep a dangling pointer.
        std::erase(form->lines, &impl_->drawn);
        form->ContentChanged();
    }
}

void Line::SetPoints(double nX1, double nY1, double nX2, double nY2) {
    // With 15 twips to a pixel, nX1 = 300 becomes 20; fractions are kept.
    impl_->drawn.line = QLineF(nX1 / TwipsPerPixelX(), nY1 / TwipsPerPixelY(),
                               nX2 / TwipsPerPixelX(), nY2 / TwipsPerPixelY());
    if (impl_->form)
        impl_->form->ContentChanged();
}

void Line::SetColor(Color nColor) {
    impl_->drawn.color = qt::ToQColor(nColor);
    if (impl_->form)
        impl_->form->ContentChanged();
}

void Line::SetBorderWidth(int32_t nPixels) {
    // 0 and negative widths become 1.
    impl_->drawn.nWidth = std::max<int32_t>(1, nPixels);
    if (impl_->form)
        impl_->form->ContentChanged();
}

}  // namespace platform
