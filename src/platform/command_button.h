// A push button on a form.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Form;

class CommandButton {
  public:
    explicit CommandButton(Form& parent);
    ~CommandButton();
    CommandButton(const CommandButton&) = delete;
    CommandButton& operator=(const CommandButton&) = delete;

    void Move(double nLeft, double nTop, double nWidth, double nHeight);  // twips
    void SetCaption(const std::string& sCaption);
    // The default button: Enter in its form presses it. It also takes the focus.
    void SetDefault(bool bDefault);

    std::function<void()> OnClick;

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
