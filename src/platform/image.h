// An image control: a picture shown at a place on a form.
#pragma once

#include <memory>

#include "platform/control_place.h"

namespace platform {

class Form;
struct Picture;

class Image {
  public:
    explicit Image(Form& parent);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    void Move(double nLeft, double nTop, double nWidth, double nHeight);  // twips
    const tControlPlace& Place() const { return place_; }
    void SetPicture(std::shared_ptr<const Picture> picture);  // drawn unscaled
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    // Kept once for every backend (shared/image.cpp); the backend hears of a
    // change through the hooks and shows it.
    tControlPlace place_;
    std::shared_ptr<const Picture> picture_;

    // --- each backend's hooks ---
    void PlaceChanged();
    void PictureChanged();

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
