/*
 * Copies a picture pixel by pixel into a 32-bit image with alpha.
 */
#include "platform/qt/convert.h"

namespace platform::qt {

QImage ToQImage(const Picture& picture) {
    QImage image(picture.nWidth, picture.nHeight, QImage::Format_ARGB32);
    for (int32_t y = 0; y < picture.nHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = 0; x < picture.nWidth; ++x) {
            const Color nColor = picture.At(x, y);
            // The flag decides first: without it, pixels equal to the default transparent colour 0
            // stay opaque.
            const bool bClear = picture.bHasTransparentColor && nColor == picture.nTransparentColor;
            line[x] =
                bClear ? qRgba(0, 0, 0, 0) : qRgb(RedOf(nColor), GreenOf(nColor), BlueOf(nColor));
        }
    }
    return image;
}

}  // namespace platform::qt
