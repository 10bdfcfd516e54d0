// A push button on a form.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/control_place.h"

namespace platform {

class Form;

class CommandButton {
  public:
    explicit CommandButton(Form& parent);
    ~CommandButton();
    CommandButton(const CommandButton&) = delete;
    CommandButton& operator=(const CommandButton&) = delete;

    void Move(double nLeft, double nTop, double nWidth, double nHeight);  // twips
    const tControlPlace& Place() const { return place_; }
    void SetCaption(const std::string& sCaption);
    const std::string& Caption() const { return sCaption_; }
    // The default button: Enter in its form presses it. It also takes the focus.
    void SetDefault(bool bDefault);
    bool IsDefault() const { return bDefault_; }

    std::function<void()> OnClick;

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    // Kept once for every backend (shared/command_button.cpp); the backend hears
    // of a change through the hooks and shows it.
    tControlPlace place_;
    std::string sCaption_;
    bool bDefault_ = false;

    // --- each backend's hooks ---
    void PlaceChanged();
    void CaptionChanged();
    void DefaultChanged();

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
