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

    struct tPoints {
        double nX1 = 0, nY1 = 0, nX2 = 0, nY2 = 0;
    };
    const tPoints& Points() const { return points_; }
    Color GetColor() const { return nColor_; }
    int32_t BorderWidth() const { return nBorderWidth_; }
    // The pen is never thinner than one pixel.
    int32_t DrawnWidth() const { return nBorderWidth_ > 1 ? nBorderWidth_ : 1; }

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    // Kept once for every backend (shared/line.cpp); the form draws the line
    // from them, and the backend hears of a change through the hook.
    tPoints points_;
    Color nColor_ = RGB(0, 0, 0);
    int32_t nBorderWidth_ = 1;

    // --- each backend's hook ---
    // The end points, colour or width changed: the form is drawn anew.
    void LooksChanged();

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
