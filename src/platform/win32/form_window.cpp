// The window procedure of every form: painting its looks, and handing mouse,
// button and close events to the game's handlers.
#include "platform/win32/system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display.h"
#include "platform/form.h"
#include "platform/win32/controls.h"
#include "platform/win32/dialog_place.h"
#include "platform/win32/fonts.h"
#include "platform/win32/form_impl.h"
#include "platform/win32/scale.h"
#include "platform/win32/window_system.h"

namespace platform {

namespace {

// What a memory DC needs to paint a whole window off the screen first.
class OffScreen {
  public:
    OffScreen(HDC screen, int nWidth, int nHeight)
        : dc_(::CreateCompatibleDC(screen)),
          bitmap_(::CreateCompatibleBitmap(screen, nWidth, nHeight)),
          old_(::SelectObject(dc_, bitmap_)) {}
    ~OffScreen() {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// At whole game pixels: each end point's pixel is cut toward zero. A level or
// upright line covers whole game pixels, the ones a line of its width covers
// unscaled (a 1-pixel line the row it lies on), each grown to the scale. A wide
// pen is centred on the line: at 2x it covered one device row above its game row
// and one inside, and the balloon's centre lines stood half a pixel high.
void DrawLine(HDC dc, const Line& line) {
    using win32::ToDevice;
    const auto pixel = [](double nTwips, double nTwipsPerPixel) {
        return static_cast<int>(nTwips / nTwipsPerPixel);
    };
    const Line::tPoints& p = line.Points();
    const int x1 = pixel(p.nX1, TwipsPerPixelX()), y1 = pixel(p.nY1, TwipsPerPixelY());
    const int x2 = pixel(p.nX2, TwipsPerPixelX()), y2 = pixel(p.nY2, TwipsPerPixelY());
    const int nWidth = line.DrawnWidth();
    const auto colour = static_cast<COLORREF>(line.GetColor());
    const int nBefore = nWidth / 2;  // of a wide line's rows, those above its own
    if (y1 == y2 || x1 == x2) {
        const bool bLevel = y1 == y2;
        ::RECT covered =
            bLevel
                ? ::RECT{std::min(x1, x2), y1 - nBefore, std::max(x1, x2), y1 - nBefore + nWidth}
                : ::RECT{x1 - nBefore, std::min(y1, y2), x1 - nBefore + nWidth, std::max(y1, y2)};
        covered = {ToDevice(covered.left), ToDevice(covered.top), ToDevice(covered.right),
                   ToDevice(covered.bottom)};
        HBRUSH brush = ::CreateSolidBrush(colour);
        ::FillRect(dc, &covered, brush);
        ::DeleteObject(brush);
        return;
    }
    HPEN pen = ::CreatePen(PS_SOLID, ToDevice(nWidth), colour);
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, ToDevice(x1), ToDevice(y1), nullptr);
    ::LineTo(dc, ToDevice(x2), ToDevice(y2));
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

}  // namespace

void Form::Impl::Paint(HDC dc, const ::RECT& dirty) const {
    HBRUSH back = ::CreateSolidBrush(static_cast<COLORREF>(owner->BackColor()));
    if (ShowsOnlyItsColour()) {
        ::FillRect(dc, &dirty, back);  // the strip, a burst, an end message: one fill
        ::DeleteObject(back);
        return;
    }
    ::RECT client;
    ::GetClientRect(hwnd, &client);
    OffScreen off(dc, client.right, client.bottom);
    HDC mem = off.dc();
    ::FillRect(mem, &client, back);
    ::DeleteObject(back);
    if (pictureBitmap)
        pictureBitmap->Draw(mem, 0, 0);
    for (const win32::DrawnImage* image : images)
        if (image->bitmap)
            image->bitmap->Draw(mem, win32::GamePixelsX(image->image->Place().nLeft),
                                win32::GamePixelsY(image->image->Place().nTop));
    ::SetBkMode(mem, TRANSPARENT);
    for (const win32::PrintedText& text : printed) {
        ::SelectObject(mem, win32::FontHandle(text.font));
        ::SetTextColor(mem, text.nColor);
        ::TextOutW(mem, win32::ToDevice(text.x), win32::ToDevice(text.y), text.sText.c_str(),
                   static_cast<int>(text.sText.size()));
    }
    ::SetTextColor(mem, ::GetSysColor(COLOR_BTNTEXT));
    for (const Label* label : labels) {
        ::SelectObject(mem, win32::FontHandle(label->GetFont()));
        const tControlPlace& at = label->Place();
        const int x = win32::GamePixelsX(at.nLeft), y = win32::GamePixelsY(at.nTop);
        ::RECT place{win32::ToDevice(x), win32::ToDevice(y),
                     win32::ToDevice(x + win32::GamePixelsX(at.nWidth)),
                     win32::ToDevice(y + win32::GamePixelsY(at.nHeight))};
        const std::wstring sCaption = win32::Wide(label->Caption());
        ::DrawTextW(mem, sCaption.c_str(), static_cast<int>(sCaption.size()), &place,
                    DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    for (const Line* line : lines) DrawLine(mem, *line);
    ::BitBlt(dc, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, mem,
             dirty.left, dirty.top, SRCCOPY);
}

namespace win32 {

namespace {

int32_t ButtonOf(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return vbLeftButton;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            return vbRightButton;
        default:
            return vbMiddleButton;
    }
}

}  // namespace

// Wine hands a window's pixels to the X server as its EndPaint returns, so
// windows painted one after the other through WM_PAINT reach the screen one after
// the other, as far apart as painting the next one takes (a balloon's word showed
// milliseconds after its left end). Painted through a plain device context, they
// wait for the system's next flush, which hands them over one right after the other.
void PaintForNextFlush(HWND window) {
    const Form::Impl* form = FormOf(window);
    ::RECT whole{};
    if (form == nullptr || ::GetWindow(window, GW_CHILD) != nullptr ||
        !::GetUpdateRect(window, nullptr, FALSE) || !::GetClientRect(window, &whole)) {
        ::UpdateWindow(window);
        return;
    }
    HDC dc = ::GetDC(window);
    form->Paint(dc, whole);
    ::ReleaseDC(window, dc);
    ::ValidateRect(window, nullptr);
}

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Form::Impl* form = FormOf(window);
    if (form == nullptr)
        return ::DefWindowProcW(window, message, wParam, lParam);
    if (message == kRestorePlace) {
        RestorePlace(*form);
        return 0;
    }
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = ::BeginPaint(window, &paint);
            form->Paint(dc, paint.rcPaint);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_DPICHANGED: {
            // The stage is one monitor: the game follows it as a whole, and the
            // game's own places hold rather than the system's suggestion.
            const int nOldScale = Scale();
            if (SetDpi(LOWORD(wParam)))
                RescaleForms(nOldScale);
            return 0;
        }
        case WM_WINDOWPOSCHANGED:
            if (form->owner->Style() == FormStyle::FixedDialog)
                DialogMoved(*form);
            break;
        case WM_ENTERSIZEMOVE:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            EndPlaceWatch(*form);
            break;
        case WM_MOUSEACTIVATE:
            // A click on an overlay leaves the keyboard where it was.
            if (!form->bTakesFocus && form->owner->Style() != FormStyle::FixedDialog)
                return MA_NOACTIVATE;
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: {
            // From the form's corner, also when its window shows only a part of it.
            const double nX = (ToGame(static_cast<short>(LOWORD(lParam))) + form->shownPart.left) *
                              TwipsPerPixelX();
            const double nY = (ToGame(static_cast<short>(HIWORD(lParam))) + form->shownPart.top) *
                              TwipsPerPixelY();
            // The handler may unload the form: nothing here is touched after it.
            CallHandler(form->owner->OnMouseDown, ButtonOf(message), ShiftState(), nX, nY);
            return 0;
        }
        case WM_COMMAND: {
            HWND control = reinterpret_cast<HWND>(lParam);
            if (LOWORD(wParam) == IDOK && (control == nullptr || control == form->defaultButton))
                control = form->defaultButton;  // Enter in the form
            else if (LOWORD(wParam) == IDCANCEL && control == nullptr)
                return 0;
            if (control != nullptr && HIWORD(wParam) == BN_CLICKED)
                ClickButton(control);
            return 0;
        }
        case WM_CLOSE:
            // The form decides: its handler unloads or hides it, or leaves it open.
            if (form->owner->OnCloseRequest)
                CallHandler(form->owner->OnCloseRequest);
            else
                ::ShowWindow(window, SW_HIDE);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

Bitmap::Bitmap(const Picture& picture)
    : nWidth(picture.nWidth),
      nHeight(picture.nHeight),
      bHasTransparentColor(picture.bHasTransparentColor),
      nTransparentColor(static_cast<COLORREF>(picture.nTransparentColor)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;  // top-down rows, as the picture holds them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    handle = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (handle == nullptr || bits == nullptr)
        return;
    auto* pixels = static_cast<uint32_t*>(bits);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const Color c = picture.pixels[i];  // 0x00BBGGRR; a DIB holds 0x00RRGGBB
        pixels[i] = static_cast<uint32_t>(BlueOf(c) | (GreenOf(c) << 8) | (RedOf(c) << 16));
    }
}

Bitmap::~Bitmap() {
    if (handle != nullptr)
        ::DeleteObject(handle);
}

// Enlarged by the whole factor, each game pixel a square of device pixels.
void Bitmap::Draw(HDC dc, int xGame, int yGame) const {
    if (handle == nullptr)
        return;
    const int x = ToDevice(xGame), y = ToDevice(yGame);
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, handle);
    const int nDeviceWidth = ToDevice(nWidth), nDeviceHeight = ToDevice(nHeight);
    if (bHasTransparentColor) {
        ::GdiTransparentBlt(dc, x, y, nDeviceWidth, nDeviceHeight, source, 0, 0, nWidth, nHeight,
                            nTransparentColor);
    } else if (Scale() == 1) {
        ::BitBlt(dc, x, y, nWidth, nHeight, source, 0, 0, SRCCOPY);
    } else {
        const int nOldMode = ::SetStretchBltMode(dc, COLORONCOLOR);  // no blending
        ::StretchBlt(dc, x, y, nDeviceWidth, nDeviceHeight, source, 0, 0, nWidth, nHeight, SRCCOPY);
        ::SetStretchBltMode(dc, nOldMode);
    }
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

}  // namespace win32

}  // namespace platform
