/*
 * Keeps a list of the windows whose outline changed since the last yield, and uses it to tell
 * moving outlines from resting ones. OutlineChanged adds to the list; PaintAtYield compares the
 * top-level form windows with it, paints and empties it. AllAtRest empties it first, so that the
 * same pass finds no outline moving.
 */
#include "platform/qt/resting_background.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/qt/form_widget.h"

namespace platform::qt::resting_background {

namespace {

// Since the last yield; a handful at most (the strip and a burst).
std::vector<QPointer<FormWidget>>& Changed() {
    static std::vector<QPointer<FormWidget>> changed;
    return changed;
}

bool ChangedSinceYield(const FormWidget& window) {
    const auto& changed = Changed();
    return std::any_of(changed.begin(), changed.end(),
                       [&](const QPointer<FormWidget>& w) { return w.data() == &window; });
}

}  // namespace

void OutlineChanged(FormWidget& window) {
    if (!ChangedSinceYield(window))
        Changed().emplace_back(&window);
}

void PaintAtYield() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<FormWidget*>(widget);
        if (window == nullptr)
            continue;
        if (!ChangedSinceYield(*window)) {
            window->RepaintColourOnServer();  // gives a resting outline its background back
        } else if (window->bColourChangedSinceOutline) {
            // Still moving: one fill shows the new colour, and the background can stay None.
            window->server.Fill(window->XTarget(), window->backColor);
            window->bColourChangedSinceOutline = false;
        }
    }
    Changed().clear();
}

void AllAtRest() {
    Changed().clear();
    PaintAtYield();
}

}  // namespace platform::qt::resting_background
