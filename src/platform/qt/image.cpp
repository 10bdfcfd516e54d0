// An image control: a picture at a place on a form, unscaled.
#include "platform/image.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include "platform/picture.h"
#include "platform/qt/child_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/handlers.h"

namespace platform {

// The label is a child of the form's widget, so Qt deletes it if that widget goes first; the
// guarded pointer then turns null instead of dangling.
struct Image::Impl {
    QPointer<QLabel> label;
};

Image::Image(Form& parent) : impl_(std::make_unique<Impl>()) {
    auto* label = new QLabel(parent.impl().widget.data());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setScaledContents(false);
    // Mouse events pass through to the widget beneath, so a click on the picture lands on the
    // form.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->show();
    impl_->label = label;
}

Image::~Image() {
    qt::ReleaseChild(impl_->label);
}

void Image::PlaceChanged() {
    qt::PlaceChild(impl_->label, place_);
}

void Image::PictureChanged() {
    // With no picture set, a null pixmap empties the label.
    if (impl_->label)
        impl_->label->setPixmap(picture_ ? QPixmap::fromImage(qt::ToQImage(*picture_)) : QPixmap());
    qt::ChildChanged(impl_->label);
}

}  // namespace platform
