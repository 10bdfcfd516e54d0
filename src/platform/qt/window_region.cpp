// SetWindowRgn: a form's outline, as an X11 shape.
#include <QRegion>
#include <vector>

#include "platform/form.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/x11.h"

namespace platform {

int32_t SetWindowRgn(Form& form, Region region, bool bRedraw) {
    qt::FormWidget* widget = form.impl().widget;
    if (!widget || !widget->testAttribute(Qt::WA_WState_Created))
        return 0;  // `region` is freed on return
    const std::vector<RECT> rects = region.Rects();
    if (rects.empty()) {
        qt::x11::SetEmptyOutline(*widget);
    } else {
        std::vector<QRect> qrects;
        qrects.reserve(rects.size());
        for (const RECT& r : rects)
            qrects.emplace_back(r.left, r.top, r.right - r.left, r.bottom - r.top);
        QRegion outline;
        outline.setRects(qrects.data(), static_cast<int>(qrects.size()));  // already y-x banded
        widget->setMask(outline);
        widget->RepaintColourOnServer();
        // What a new outline uncovers is exposed by the X server, filled with the
        // back colour, and repainted from Qt's backing image, which holds that
        // colour already; only a colour changed since the last outline needs the
        // outline's pixels painted anew. Repainting the whole window every frame
        // would upload all of it each time.
        if (bRedraw && widget->bColourChangedSinceOutline) {
            widget->update(outline);
            widget->bColourChangedSinceOutline = false;
        }
    }
    qt::x11::Flush();
    return 1;  // the window keeps the outline; the region object itself is done with
}

}  // namespace platform
