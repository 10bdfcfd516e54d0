// A label: one line of text on a form, on the form's own background.
#pragma once

#include <memory>
#include <string>

#include "platform/control_place.h"
#include "platform/font.h"

namespace platform {

class Form;

class Label {
  public:
    explicit Label(Form& parent);
    ~Label();
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    void Move(double nLeft, double nTop, double nWidth, double nHeight);  // twips
    const tControlPlace& Place() const { return place_; }
    void SetCaption(const std::string& sCaption);
    const std::string& Caption() const { return sCaption_; }
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    // Kept once for every backend (shared/label.cpp); the backend hears of a
    // change through the hook and shows it.
    tControlPlace place_;
    std::string sCaption_;
    Font font_;

    // --- each backend's hook ---
    // The place, caption or font changed.
    void LooksChanged();

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
