// What a form holds on Win32, shared by the form's and its controls' sources.
#pragma once

#include "platform/win32/system.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/line.h"
#include "platform/picture.h"

namespace platform::win32 {

// A picture as a device-independent bitmap, ready to be drawn.
struct Bitmap {
    HBITMAP handle = nullptr;
    int nWidth = 0, nHeight = 0;
    bool bHasTransparentColor = false;
    COLORREF nTransparentColor = 0;
    explicit Bitmap(const Picture& picture);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    // At the game pixel (x, y), enlarged to the monitor's scale.
    void Draw(HDC dc, int x, int y) const;
};

// What a form draws on top of its back colour and picture, in pixels.
struct PrintedText {
    int x, y;  // game pixels
    std::wstring sText;
    Font font;
    COLORREF nColor;
};
// An image control's picture, ready to be drawn at the image's place.
struct DrawnImage {
    const Image* image = nullptr;
    std::unique_ptr<const Bitmap> bitmap;
};

}  // namespace platform::win32

namespace platform {

struct Form::Impl {
    Form* owner = nullptr;
    HWND hwnd = nullptr;
    std::unique_ptr<win32::Bitmap> pictureBitmap;  // the form's picture, ready to be drawn
    std::vector<win32::PrintedText> printed;
    std::vector<const Line*> lines;
    std::vector<const Label*> labels;
    std::vector<const win32::DrawnImage*> images;
    // A form with a text box takes the keyboard when shown; any other never does.
    bool bTakesFocus = false;
    HWND focusControl = nullptr;  // the control that gets the keyboard in this form
    int nButtons = 0;             // push buttons make the form read keys as a dialog does
    HWND defaultButton = nullptr;

    // A large overlay's native window covers only this part of the form (the
    // game's pixels from the form's corner); empty while it is the whole form.
    ::RECT shownPart{0, 0, 0, 0};
    // Such a form's place waits, hidden, for its first outline (or its showing).
    bool bPlaceHeld = false;
    // A dialog just shown: until this tick a move the game did not make is taken
    // back (dialog_place.h); 0 once the watch is over.
    ULONGLONG nPlaceWatchedUntil = 0;
    ::RECT placeTakenBackFrom{0, 0, 0, 0};  // where the last move back started
    // An overlay that shows only its colour and covers more than a quarter of the
    // screen: its native window is cut to its outline's extent.
    bool ShowsOnlyItsOutline() const;

    // Shows the window at the nearest pixels of the form's twips.
    void ApplyGeometry(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight);
    // Where the native window goes, in device pixels of the screen: the form's
    // place, or the part of it that shows.
    ::RECT NativePlace(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight) const;
    void Repaint();
    // Nothing but the back colour shows: the window is painted with one fill.
    bool ShowsOnlyItsColour() const;
    void Paint(HDC dc, const ::RECT& dirty) const;
};

}  // namespace platform

namespace platform::win32 {

// The form a window belongs to (nullptr once it is unloaded).
Form::Impl* FormOf(HWND window);
// Paints what a just-shown window has to paint, for the system to hand to the
// screen together with the other windows painted so, at its next flush.
void PaintForNextFlush(HWND window);
// Twips to the nearest whole game pixels, ties to even.
int GamePixelsX(double nTwips);
int GamePixelsY(double nTwips);
// After the monitor's scale changed from nOldScale: every form and its controls
// placed, cut and lettered anew.
void RescaleForms(int nOldScale);
// The same as device pixels.
int PixelsX(double nTwips);
int PixelsY(double nTwips);

}  // namespace platform::win32
