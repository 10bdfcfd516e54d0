// A line control, drawn by its form (form_widget.cpp) between its end points.
#include "platform/line.h"

#include <QPointer>
#include <algorithm>

#include "platform/qt/form_impl.h"

namespace platform {

struct Line::Impl {
    QPointer<qt::FormWidget> form;
};

Line::Line(Form& parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = parent.impl().widget;
    if (impl_->form)
        impl_->form->lines.push_back(this);
}

Line::~Line() {
    if (qt::FormWidget* form = impl_->form) {
        std::erase(form->lines, this);
        form->ContentChanged();
    }
}

void Line::LooksChanged() {
    if (impl_->form)
        impl_->form->ContentChanged();
}

}  // namespace platform
