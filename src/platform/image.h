// An image control: a picture shown at a place on a form.
#pragma once

#include <memory>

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
    void SetPicture(std::shared_ptr<const Picture> picture);              // drawn unscaled

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
