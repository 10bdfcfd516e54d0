// A label: one line of text on a form, on the form's own background.
#pragma once

#include <memory>
#include <string>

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
    void SetCaption(const std::string& sCaption);
    std::string Caption() const;
    void SetFont(const Font& font);

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
