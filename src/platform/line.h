// A line control drawn on a form, end points in twips.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/color.h"

namespace platform {

class Form;

class Line {
  public:
    explicit Line(Form& parent);
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    void SetPoints(double nX1, double nY1, double nX2, double nY2);
    void SetColor(Color nColor);           // default: black, the window-text colour
    void SetBorderWidth(int32_t nPixels);  // default 1

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
