// SetWindowRgn: a form's outline, as an X11 shape.
#include <algorithm>
#include <vector>

#include "platform/form.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/resting_background.h"
#include "platform/qt/server_window.h"
#include "platform/qt/stage.h"
#include "platform/qt/x11.h"

namespace platform {

namespace {

// Rectangles are cut to the window (figures rising out of the taskbar, walking
// past the screen's edge): the server would only cut them itself. Cutting a y-x
// banded list to a rectangle leaves it y-x banded.
std::vector<RECT> CutToWindow(const std::vector<RECT>& rects, const QSize& size) {
    std::vector<RECT> cut;
    cut.reserve(rects.size());
    for (const RECT& r : rects) {
        const RECT c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, size.width()),
                     std::min(r.bottom, size.height())};
        if (c.left < c.right && c.top < c.bottom)
            cut.push_back(c);
    }
    return cut;
}

QRect Extent(const std::vector<RECT>& rects) {
    QRect extent;
    for (const RECT& r : rects)
        extent |= QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    return extent;
}

// The one place where the game's pixels become the server's: moved to the native
// window's corner at `origin` and scaled by a whole factor (the desktop's scale:
// the game is drawn as one picture, every pixel nScale wide), which leaves the
// list y-x banded.
std::vector<qt::DeviceRect> DeviceOutline(const std::vector<RECT>& rects, const QPoint& origin,
                                          int32_t nScale) {
    std::vector<qt::DeviceRect> device;
    device.reserve(rects.size());
    for (const RECT& r : rects)
        device.push_back({(r.left - origin.x()) * nScale, (r.top - origin.y()) * nScale,
                          (r.right - r.left) * nScale, (r.bottom - r.top) * nScale});
    return device;
}

// A compositor redraws the whole of a window whose outline changes, every frame
// it changes. A burst's window covers the screen above the taskbar while its
// particles cover a small part of it: under a compositor its native window is
// cut to their extent, so what the compositor redraws grows with the particles,
// not with the screen. Without one the server's work grows with the outline
// alone, and moving the window each frame would only add a configure and its
// notice to every client that watches the screen. Smaller overlays (the strip,
// an end message) cost little whole and keep their own size, so their native
// windows are where the game placed them.
bool ShowsOnlyItsOutline(const Form& form, const qt::FormWidget& widget) {
    const QSize placed = form.impl().Placed().size();
    const QSize stage = qt::StageGeometry().size();
    return form.impl().IsOverlay() && widget.overlay && widget.overlay->Composited() &&
           widget.ShowsOnlyItsColour() &&
           int64_t{placed.width()} * placed.height() * 4 > int64_t{stage.width()} * stage.height();
}

}  // namespace

int32_t SetWindowRgn(Form& form, Region region, bool bRedraw) {
    qt::FormWidget* widget = form.impl().widget;
    if (!widget || !widget->HasNative())
        return 0;  // `region` is freed on return
    // An empty list is an outline of no pixels, which is not the same as none.
    const std::vector<RECT> cut = CutToWindow(region.Rects(), form.impl().Placed().size());
    if (ShowsOnlyItsOutline(form, *widget)) {
        // Of no pixels, the native window keeps its last place: nothing to redraw.
        const QRect extent = Extent(cut);
        if (extent.isValid())
            form.impl().ShowOnly(extent);
    } else {
        form.impl().ShowOnly(QRect());
    }
    const std::vector<qt::DeviceRect> outline =
        DeviceOutline(cut, widget->partOrigin, qt::x11::DeviceScale(*widget));
    const bool bServerPaints = !widget->updatesEnabled();
    // A colour-only window keeps its background None from one outline to the next
    // (the server was last told no colour): no need to take it away again.
    const bool bColourOnly = bServerPaints && widget->ShowsOnlyItsColour();
    const bool bBackgroundNone = bColourOnly && !widget->serverBackColor.isValid();
    if (widget->server.SetOutline(widget->XTarget(), outline, bServerPaints && !bBackgroundNone)) {
        if (bColourOnly) {
            widget->serverBackColor = QColor();  // None until the outline rests
            widget->server.Fill(widget->XTarget(), widget->backColor);
            qt::resting_background::OutlineChanged(*widget);
        } else if (bServerPaints) {
            widget->RepaintColourOnServer(true);  // gives the background back, and paints
        } else if (bRedraw && widget->bColourChangedSinceOutline) {
            // What the new outline uncovers Qt repaints from its backing image,
            // which holds the old colour: it must be painted anew.
            widget->update();
        }
        widget->bColourChangedSinceOutline = false;
    } else {
        widget->RepaintColourOnServer();
    }
    return 1;  // the window keeps the outline; the region object itself is done with
}

}  // namespace platform
