// SetWindowRgn: a form's outline, at the monitor's scale.
//
// A burst's form covers the screen above the taskbar while its particles cover a
// small part of it. A window that size costs the whole desktop every frame its
// outline changes: DWM recomposes all of it, and under Wine the X server, and a
// window manager that may frame it, handle a screen-sized window. So a large
// overlay that shows only its colour has a native window cut to its outline's
// extent, moved and cut in one step; the game's own view of the form (its Left,
// Top, Width, Height) stays as the game placed it. Smaller overlays (the strip,
// an end message) cost little whole and keep their own size.
#include "platform/win32/system.h"

#include <vector>

#include "platform/display.h"
#include "platform/form.h"
#include "platform/win32/form_impl.h"
#include "platform/win32/region_impl.h"
#include "platform/win32/scale.h"

namespace platform {

namespace {

bool SameAsWindows(HWND hwnd, HRGN rgn) {
    HRGN current = ::CreateRectRgn(0, 0, 0, 0);
    const bool bSame = ::GetWindowRgn(hwnd, current) != ERROR && ::EqualRgn(current, rgn);
    ::DeleteObject(current);
    return bSame;
}

// The form in the game's pixels, from its own corner.
::RECT GameArea(const Form& form) {
    return {0, 0, win32::GamePixelsX(form.Width()), win32::GamePixelsY(form.Height())};
}

// The extent of the region's pixels inside the form (empty when none is).
::RECT ExtentInside(HRGN region, const ::RECT& area) {
    HRGN inside = ::CreateRectRgnIndirect(&area);
    ::RECT extent{0, 0, 0, 0};
    if (::CombineRgn(inside, inside, region, RGN_AND) > NULLREGION)
        ::GetRgnBox(inside, &extent);
    ::DeleteObject(inside);
    return extent;
}

// The game's region on the native window: cut to the part that shows, moved to
// the part's corner and scaled to device pixels. nullptr if the system fails.
HRGN DeviceRegion(HRGN region, const ::RECT& part) {
    if (::IsRectEmpty(&part))
        return win32::ScaledRegion(region, win32::Scale());
    HRGN cut = ::CreateRectRgnIndirect(&part);
    if (::CombineRgn(cut, cut, region, RGN_AND) == ERROR) {
        ::DeleteObject(cut);
        return nullptr;
    }
    ::OffsetRgn(cut, -part.left, -part.top);
    HRGN device = win32::ScaledRegion(cut, win32::Scale());
    if (device != cut)
        ::DeleteObject(cut);
    return device;
}

}  // namespace

bool Form::Impl::ShowsOnlyItsOutline() const {
    if (owner->Style() != FormStyle::Borderless || bTakesFocus || !ShowsOnlyItsColour())
        return false;
    const ::RECT area = GameArea(*owner);
    const int64_t nStage = static_cast<int64_t>(ScreenWidth() / TwipsPerPixelX()) *
                           static_cast<int64_t>(ScreenHeight() / TwipsPerPixelY());
    return int64_t{area.right} * area.bottom * 4 > nStage;
}

int32_t SetWindowRgn(Form& form, Region region, bool bRedraw) {
    Form::Impl& impl = form.impl();
    HWND hwnd = impl.hwnd;
    if (hwnd == nullptr || region.impl().rgn == nullptr)
        return 0;  // `region` is freed on return
    ::RECT part{0, 0, 0, 0};
    if (impl.ShowsOnlyItsOutline()) {
        part = ExtentInside(region.impl().rgn, GameArea(form));
        // Of no pixels, the native window keeps its last place: nothing to redraw.
        if (::IsRectEmpty(&part) && !::IsRectEmpty(&impl.shownPart))
            part = impl.shownPart;
    }
    HRGN device = DeviceRegion(region.impl().rgn, part);
    if (device == nullptr)
        return 0;
    const auto freeDevice = [&] {
        if (device != region.impl().rgn)
            ::DeleteObject(device);
    };
    // A held place stays held while the outline shows nothing.
    const bool bMoves =
        !::EqualRect(&part, &impl.shownPart) || (impl.bPlaceHeld && !::IsRectEmpty(&part));
    // The outline the window already has: the system would send it to the X server
    // again and repaint the window, for the same picture. `region` is freed on return.
    if (!bMoves && SameAsWindows(hwnd, device)) {
        freeDevice();
        return 1;
    }
    if (bMoves) {
        // Moved without a repaint, then cut and painted: no message is handled in
        // between, and Wine hands both to the X server in the same flush, so no
        // frame shows the old outline at the new place.
        impl.shownPart = part;
        impl.bPlaceHeld = false;
        const ::RECT place = impl.NativePlace(form.Left(), form.Top(), form.Width(), form.Height());
        ::SetWindowPos(
            hwnd, nullptr, place.left, place.top, place.right - place.left,
            place.bottom - place.top,
            SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOREDRAW | SWP_NOCOPYBITS);
    }
    if (::SetWindowRgn(hwnd, device, bRedraw || bMoves ? TRUE : FALSE) == 0) {
        freeDevice();
        return 0;
    }
    // A window of a new size has a new surface, which Wine paints only where the
    // old outline did not show: the rest would stay black.
    if (bMoves)
        ::InvalidateRect(hwnd, nullptr, FALSE);
    // The system owns the device region now and frees it with the next one.
    if (device == region.impl().rgn)
        region.impl().Release();
    return 1;
}

}  // namespace platform
