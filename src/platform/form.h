// A form: one top-level window of the program.
//
// Every form is in no taskbar and no pager. Places and sizes are twips; the
// native window sits at the nearest whole pixels. A form exists, hidden, from its
// construction; destroying the object unloads it (the window vanishes), and the
// program's frm* functions make a new one at the next use. Several forms of one
// kind may exist at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/region.h"

namespace platform {

struct Picture;
class MenuItem;

enum class FormStyle {
    Borderless,   // no border, no caption, no control box
    FixedDialog,  // title bar with a close box, not resizable, centred on the screen
};

// Mouse buttons and shift states as the event handlers receive them.
inline constexpr int32_t vbLeftButton = 1;
inline constexpr int32_t vbRightButton = 2;
inline constexpr int32_t vbMiddleButton = 4;
inline constexpr int32_t vbShiftMask = 1;
inline constexpr int32_t vbCtrlMask = 2;
inline constexpr int32_t vbAltMask = 4;

class Form {
  public:
    explicit Form(FormStyle style = FormStyle::Borderless);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void SetCaption(const std::string& sCaption);
    const std::string& Caption() const { return sCaption_; }

    // Twips. Values are rounded to whole twips (to nearest, ties to even).
    void Move(double nLeft, double nTop);
    void Move(double nLeft, double nTop, double nWidth, double nHeight);
    void SetLeft(double nLeft);
    void SetTop(double nTop);
    void SetWidth(double nWidth);
    void SetHeight(double nHeight);
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;

    // Modeless. A form already shown comes to the front instead and, when it takes
    // the keyboard, gets it again.
    void Show();
    void Hide();
    bool Visible() const;
    FormStyle Style() const { return style_; }
    // Times the form went from hidden to shown.
    int64_t ShowCount() const { return nShowCount_; }

    void SetBackColor(Color nColor);
    Color BackColor() const { return nBackColor_; }
    void SetForeColor(Color nColor);
    // Drawn unscaled at the top-left corner; nullptr removes it.
    void SetPicture(std::shared_ptr<const Picture> picture);
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
    // The form keeps its own backing image of what was printed on it.
    void SetAutoRedraw(bool bAutoRedraw);
    bool AutoRedraw() const { return bAutoRedraw_; }

    void SetFont(const Font& font);
    const Font& GetFont() const;
    // Clears printed text to the back colour; the text position returns to (0, 0).
    void Cls();
    void SetCurrentX(double nX);
    void SetCurrentY(double nY);
    // Prints at the text position in the form's font and fore colour.
    void Print(const std::string& sText);
    // Twips, in the form's font.
    double TextWidth(const std::string& sText) const;

    // Opens the root's entries at the mouse pointer; returns when the menu closes.
    void PopupMenu(MenuItem& root);

    // Handlers, called only inside a yield, a popup menu or a message box.
    std::function<void(int32_t nButton, int32_t nShift, double nX, double nY)> OnMouseDown;
    // The user asked the window to close (a fixed dialog's close box).
    std::function<void()> OnCloseRequest;

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    // What every backend keeps alike, written once (shared/form_place.cpp,
    // form_looks.cpp, form_text.cpp, form_show.cpp); a backend hears of a change
    // through the narrow hooks below.
    struct tTwipsBox {
        int32_t nLeft = 0, nTop = 0, nWidth = 0, nHeight = 0;
    };
    tTwipsBox twips_;  // the place and size as the game set them, in whole twips
    FormStyle style_;
    std::string sCaption_;
    Color nBackColor_ = RGB(240, 240, 240);  // the system's face colour
    std::shared_ptr<const Picture> picture_;
    bool bAutoRedraw_ = false;
    Font font_;
    Color nForeColor_ = RGB(0, 0, 0);
    double nCurrentX_ = 0, nCurrentY_ = 0;  // the text position, twips
    int64_t nShowCount_ = 0;

    // --- each backend's hooks ---
    // twips_ changed: the native window moves to the nearest pixels.
    void PlaceChanged();
    void CaptionChanged();
    // nBackColor_ was set; nPrevious is the colour it had.
    void BackColorChanged(Color nPrevious);
    void PictureChanged();
    // font_ changed.
    void FontChanged();
    // From hidden to shown; a fixed dialog is centred before its first showing.
    void ShowHidden(bool bFirstShowing);
    // Show on a form that is already shown.
    void BringToFront();
    // Cls: the printed text is gone.
    void ClearPrinted();
    // Draws sText with its top at the text position, in font_ and nForeColor_;
    // returns the height of a line in twips.
    double PrintAtTextPosition(const std::string& sText);

    std::unique_ptr<Impl> impl_;
};

// Non-zero on success: the form then shows only the pixels inside the region
// (pixels from its top-left corner) and owns it, freeing it when it gets another
// one or is destroyed. On failure (0) the region is freed.
int32_t SetWindowRgn(Form& form, Region region, bool bRedraw);

}  // namespace platform
