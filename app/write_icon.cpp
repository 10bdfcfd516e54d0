// Writes the program's icon, drawn from the same text art as the window icon, as a
// PNG for the desktop entry: vpq_write_icon OUT.png [SIZE]. The art is 32 pixels
// square; a whole multiple of it keeps every art pixel a sharp square, any other
// size is smoothed.
#include <QColor>
#include <QImage>
#include <cstdlib>

#include "shaping/art/icon_art.h"
#include "shaping/rgn_derive.h"

namespace {

// The pictures' own legend; on the icon, white ('.') is transparent.
QColor ColorOf(char cPixel) {
    if (!IsInsidePixel(cPixel)) {
        return QColor(0, 0, 0, 0);
    }
    const platform::Color nColor = ArtColor(cPixel);
    return QColor(platform::RedOf(nColor), platform::GreenOf(nColor), platform::BlueOf(nColor));
}

QImage DrawArt() {
    const auto& rows = art::kIcon;
    const int nHeight = static_cast<int>(rows.size());
    const int nWidth = static_cast<int>(rows[0].size());
    QImage icon(nWidth, nHeight, QImage::Format_ARGB32);
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            icon.setPixelColor(x, y, ColorOf(rows[y][x]));
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        return 2;
    }
    const int nArt = static_cast<int>(art::kIconSize);
    const int nSize = argc == 3 ? std::atoi(argv[2]) : nArt;
    if (nSize <= 0) {
        return 2;
    }
    const Qt::TransformationMode mode =
        nSize % nArt == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    const QImage icon = DrawArt().scaled(nSize, nSize, Qt::IgnoreAspectRatio, mode);
    return icon.save(argv[1]) ? 0 : 1;
}
