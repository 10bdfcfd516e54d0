#include "platform/qt/window_pool.h"

#include <QPointer>
#include <vector>

#include "platform/qt/form_widget.h"
#include "platform/qt/handlers.h"

namespace platform::qt {

namespace {

// One burst plays at a time; a second spare covers a burst ended and begun in
// one yield.
constexpr size_t kMostKept = 2;

std::vector<QPointer<FormWidget>>& Kept() {
    static std::vector<QPointer<FormWidget>> kept;
    return kept;
}

}  // namespace

FormWidget* TakeFormWidget(Qt::WindowFlags flags) {
    std::vector<QPointer<FormWidget>>& kept = Kept();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        FormWidget* widget = *it;
        if (widget == nullptr || widget->windowFlags() != flags)
            continue;
        kept.erase(it);
        // As good as new: no outline, no title; the form sets the rest.
        widget->server.ClearOutline(widget->XTarget());
        widget->bColourChangedSinceOutline = true;
        return widget;
    }
    return new FormWidget(flags);
}

void ReleaseFormWidget(FormWidget* widget) {
    if (widget == nullptr)
        return;
    widget->owner = nullptr;
    widget->HideWindow();  // gone from the screen at once, even inside its own handler
    std::vector<QPointer<FormWidget>>& kept = Kept();
    std::erase_if(kept, [](const QPointer<FormWidget>& w) { return w.isNull(); });
    // A managed window would pass through the window manager on every showing, and
    // one unmanaged and mapped again at once can end up inside a frame that is
    // going away: only an overlay is kept.
    if (widget->ShowsOnlyItsColour() && kept.size() < kMostKept &&
        ServerWindow::IsOverlay(widget->XTarget())) {
        widget->setWindowTitle(QString());
        kept.emplace_back(widget);
        return;
    }
    ReleaseLater(widget);
}

}  // namespace platform::qt
