// Conversions between the game's units and colours and Qt's.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/color.h"
#include "platform/display.h"
#include "platform/numbers.h"
#include "platform/picture.h"

namespace platform::qt {

// Twips to native pixels: the nearest whole pixel, ties to even.
inline int PixelsX(double nTwips) {
    return RoundHalfEven(nTwips / TwipsPerPixelX());
}
inline int PixelsY(double nTwips) {
    return RoundHalfEven(nTwips / TwipsPerPixelY());
}

inline QColor ToQColor(Color nColor) {
    return QColor(RedOf(nColor), GreenOf(nColor), BlueOf(nColor));
}

inline QString ToQString(const std::string& sText) {
    return QString::fromStdString(sText);
}

// The picture as an image; pixels of its transparent colour (if any) become clear.
QImage ToQImage(const Picture& picture);

}  // namespace platform::qt
