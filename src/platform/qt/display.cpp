// The primary monitor as Qt and the panels' struts tell it: size and the work
// area's bottom edge.
#include "platform/shared/display_readings.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <cmath>

#include "platform/qt/stage.h"
#include "platform/qt/x11.h"

namespace platform {

namespace qt {

namespace {

// Qt names the primary output first; without one, its first monitor is primary.
const QScreen* Primary() {
    return qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
}

}  // namespace

QRect StageGeometry() {
    const QScreen* screen = Primary();
    return screen ? screen->geometry() : QRect();
}

QPoint StageOrigin() {
    return StageGeometry().topLeft();
}

namespace {

struct WorkAreaBottom {
    int nGame = 0;       // the game's pixels from the monitor's top
    int nRowsBelow = 0;  // device rows from the game's last row to the edge
};

// The union work area of the desktop (what Qt reads) spans every monitor; the
// panels' struts tell the primary monitor's own. Qt keeps a monitor's top-left in
// device pixels and scales only its size.
WorkAreaBottom ReadWorkAreaBottom(const QScreen* screen) {
    const QRect logical = screen->geometry();
    const double nScale = screen->devicePixelRatio();
    const QRect device(logical.topLeft(),
                       QSize(static_cast<int>(std::lround(logical.width() * nScale)),
                             static_cast<int>(std::lround(logical.height() * nScale))));
    if (const std::optional<int> nBottom = x11::WorkAreaBottom(device)) {
        // A device edge between two of the game's pixels: the strip stays above it.
        const int nDevice = *nBottom - device.y();
        const int nGame = static_cast<int>(std::floor(nDevice / nScale));
        return {nGame, nDevice - static_cast<int>(std::lround(nGame * nScale))};
    }
    const QRect area = screen->availableGeometry();
    return {area.y() + area.height() - logical.y(), 0};
}

// Read once, as the game reads the taskbar's place once, at start-up: every later
// call (a burst's window reaches down to it) costs nothing. Nothing is read
// before there is a screen.
WorkAreaBottom StageWorkArea() {
    const QScreen* screen = Primary();
    if (screen == nullptr)
        return {};
    static const WorkAreaBottom bottom = ReadWorkAreaBottom(screen);
    return bottom;
}

}  // namespace

int StageWorkAreaBottom() {
    return StageWorkArea().nGame;
}

int StageRowsBelowGrid() {
    return StageWorkArea().nRowsBelow;
}

}  // namespace qt

namespace native {

// Qt scales the program's windows itself: what it reads is in the game's pixels.
int32_t DeviceScale() {
    return 1;
}
// The game's pixels are those of a 96-dpi desktop; a desktop with a higher
// resolution shows each of them as a square of whole device pixels.
int32_t TwipsPerGamePixel() {
    return 15;
}

int32_t ScreenWidthPixels() {
    return qt::StageGeometry().width();
}
int32_t ScreenHeightPixels() {
    return qt::StageGeometry().height();
}
int32_t WorkAreaBottomPixels() {
    return qt::StageWorkAreaBottom();
}
int32_t CaptionPixels() {
    return qApp ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
}

}  // namespace native

}  // namespace platform
