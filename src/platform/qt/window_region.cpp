// SetWindowRgn: a form's outline, as an X11 shape.
#include <algorithm>
#include <vector>

#include "platform/form.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/resting_background.h"
#include "platform/qt/server_window.h"
#include "platform/qt/x11.h"

namespace platform {

namespace {

// The one place where the game's pixels become the server's. Rectangles are cut
// to the window (figures rising out of the taskbar, walking past the screen's
// edge): the server would only cut them itself. Cutting a y-x banded list to a
// rectangle leaves it y-x banded, and so does scaling it by a whole factor (the
// desktop's scale: the game is drawn as one picture, every pixel nScale wide).
std::vector<qt::DeviceRect> DeviceOutline(const std::vector<RECT>& rects, int32_t nWidth,
                                          int32_t nHeight, int32_t nScale) {
    std::vector<qt::DeviceRect> device;
    device.reserve(rects.size());
    for (const RECT& r : rects) {
        const int32_t nLeft = std::max(r.left, 0), nTop = std::max(r.top, 0);
        const int32_t nRight = std::min(r.right, nWidth), nBottom = std::min(r.bottom, nHeight);
        if (nLeft < nRight && nTop < nBottom)
            device.push_back({nLeft * nScale, nTop * nScale, (nRight - nLeft) * nScale,
                              (nBottom - nTop) * nScale});
    }
    return device;
}

}  // namespace

int32_t SetWindowRgn(Form& form, Region region, bool bRedraw) {
    qt::FormWidget* widget = form.impl().widget;
    if (!widget || !widget->testAttribute(Qt::WA_WState_Created))
        return 0;  // `region` is freed on return
    // An empty list is an outline of no pixels, which is not the same as none.
    const std::vector<qt::DeviceRect> outline = DeviceOutline(
        region.Rects(), widget->width(), widget->height(), qt::x11::DeviceScale(*widget));
    const bool bServerPaints = !widget->updatesEnabled();
    // A colour-only window keeps its background None from one outline to the next
    // (the server was last told no colour): no need to take it away again.
    const bool bColourOnly = bServerPaints && widget->ShowsOnlyItsColour();
    const bool bBackgroundNone = bColourOnly && !widget->serverBackColor.isValid();
    if (widget->server.SetOutline(*widget, outline, bServerPaints && !bBackgroundNone)) {
        if (bColourOnly) {
            widget->serverBackColor = QColor();  // None until the outline rests
            widget->server.Fill(*widget, widget->backColor);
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
