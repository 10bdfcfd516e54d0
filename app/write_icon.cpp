// Writes the program's icon, drawn from the same text art as the window icon, as a
// PNG for the desktop entry: vpq_write_icon OUT.png [SIZE] (the art's own size
// unless told; never smaller than the art).
#include <QColor>
#include <QImage>
#include <cstdlib>

#include "icon_picture.h"
#include "shaping/art_legend.h"

namespace {

// The pictures' own legend; on the icon, white ('.') is transparent.
QColor ColorOf(char cPixel) {
    if (!IsInsidePixel(cPixel)) {
        return QColor(0, 0, 0, 0);
    }
    const platform::Color nColor = ArtColor(cPixel);
    return QColor(platform::RedOf(nColor), platform::GreenOf(nColor), platform::BlueOf(nColor));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        return 2;
    }
    const int nSize = argc == 3 ? std::atoi(argv[2]) : icon::kArtSize;
    if (!icon::IsDrawableSize(nSize)) {
        return 2;
    }
    QImage picture(nSize, nSize, QImage::Format_ARGB32);
    for (int y = 0; y < nSize; ++y) {
        for (int x = 0; x < nSize; ++x) {
            picture.setPixelColor(x, y, ColorOf(icon::ArtPixelAt(nSize, x, y)));
        }
    }
    return picture.save(argv[1]) ? 0 : 1;
}
