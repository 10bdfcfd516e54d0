// A borderless single-line text box on a form; it takes input-method text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/control_place.h"
#include "platform/font.h"

namespace platform {

class Form;

inline constexpr int32_t vbKeyReturn = 13;

class TextBox {
  public:
    explicit TextBox(Form& parent);
    ~TextBox();
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    void Move(double nLeft, double nTop, double nWidth, double nHeight);  // twips
    const tControlPlace& Place() const { return place_; }
    // The text is the native box's own: the player types into it.
    void SetText(const std::string& sText);
    std::string Text() const;
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    // Keeps the selection shown while the box has no focus.
    void SetHideSelection(bool bHide);
    bool HideSelection() const { return bHideSelection_; }
    void SetFocus();
    bool HasFocus() const;
    // The most characters the user can put in, typing or pasting (a paste is cut to
    // what fits); 0, the start, is no limit. Counted as the window systems count
    // them: a character beyond the Basic Multilingual Plane counts twice.
    void SetMaxLength(int32_t nCharacters);
    int32_t MaxLength() const { return nMaxLength_; }

    // Key code as the game knows it: 13 for Enter whatever the shift state;
    // letters and digits their upper-case ASCII code.
    std::function<void(int32_t nKeyCode, int32_t nShift)> OnKeyDown;

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    // Kept once for every backend (shared/text_box.cpp); the backend hears of a
    // change through the hooks and shows it.
    tControlPlace place_;
    Font font_;
    bool bHideSelection_ = true;
    int32_t nMaxLength_ = 0;

    // --- each backend's hooks ---
    void PlaceChanged();
    void FontChanged();
    void HideSelectionChanged();
    void MaxLengthChanged();

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
