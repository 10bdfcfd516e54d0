// The primary screen: size, twips per pixel and the work area's bottom edge.
#include "platform/display.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace platform {

namespace {

const QScreen* Primary() {
    return qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
}

int32_t CaptionHeight() {
    const int nHeight = qApp ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    return nHeight > 0 ? nHeight : 19;
}

}  // namespace

// The caption plus the "full screen" client height reach down to the work area's
// bottom edge: the taskbar's top, wherever other panels sit.
int32_t GetSystemMetrics(int32_t index) {
    switch (index) {
        case SM_CYCAPTION:
            return CaptionHeight();
        case SM_CYFULLSCREEN: {
            const QScreen* screen = Primary();
            const QRect area = screen ? screen->availableGeometry() : QRect();
            return area.y() + area.height() - CaptionHeight();
        }
        default:
            return 0;
    }
}

double TwipsPerPixelX() {
    const QScreen* screen = Primary();
    return screen ? 1440.0 / screen->logicalDotsPerInchX() : 15.0;
}
double TwipsPerPixelY() {
    const QScreen* screen = Primary();
    return screen ? 1440.0 / screen->logicalDotsPerInchY() : 15.0;
}

double ScreenWidth() {
    const QScreen* screen = Primary();
    return screen ? screen->geometry().width() * TwipsPerPixelX() : 0.0;
}
double ScreenHeight() {
    const QScreen* screen = Primary();
    return screen ? screen->geometry().height() * TwipsPerPixelY() : 0.0;
}

}  // namespace platform
