// vpq_contact_sheet: draws every picture of the game, scaled up, so the art can be
// looked at instead of read.
//
//   vpq_contact_sheet [output directory]
//
// writes three PNG files there (default: the current directory):
//   contact_sheet.png  all 27 shape pictures at x4 on grey, each under its shape index
//                      (0-11 walking right, 12-23 their mirrors, 24 answer box,
//                      25 defeat, 26 win), the icon, the balloon's four end pieces in
//                      their own legend, and everything once more at x1;
//   walk_strip.png     the twelve walk frames side by side at x4; below them each frame
//                      laid over the one before it where the game puts it (frame 0 over
//                      frame 11 after the 4-pixel step), so a jump shows at once; and the
//                      walk at x1 and x2 frame after frame as it runs on the taskbar;
//   lettering.png      the answer box and both messages cut out in their window colours
//                      over a desktop grey, at x1 and x3, the way a player sees them.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <stdexcept>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "balloon/pop_pictures.h"
#include "shaping/art/icon_art.h"
#include "shaping/art_legend.h"
#include "shaping/shape_art.h"

namespace {

using Rows = std::vector<std::string>;

template <std::size_t N>
Rows ToRows(const std::array<std::string_view, N>& picture) {
    return Rows(picture.begin(), picture.end());
}

// Column x of a 32-pixel walk frame becomes column 31 - x.
Rows Mirror(const Rows& rows) {
    Rows mirrored = rows;
    for (auto& row : mirrored) std::reverse(row.begin(), row.end());
    return mirrored;
}

int Width(const Rows& rows) {
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    return static_cast<int>(width);
}

int Height(const Rows& rows) {
    return static_cast<int>(rows.size());
}

// A picture's own legend. Anything else is drawn bright green so that it shows.
QColor LegendColour(char c, tArtLegend legend) {
    try {
        const platform::Color nColor = ArtColor(c, legend);
        return QColor(platform::RedOf(nColor), platform::GreenOf(nColor), platform::BlueOf(nColor));
    } catch (const std::invalid_argument&) {
        return QColor(0, 255, 0);
    }
}

// Inside the outline by the legend; an unknown character is not.
bool Inside(char c, tArtLegend legend = kArtLegend) {
    return IsArtChar(c, legend) && IsInsidePixel(c, legend);
}

const QColor kGrey(150, 150, 150);
const QColor kDesktop(176, 180,
                      186);  // a light grey desktop: red, dark red and blue all show on it

// Draws a picture at (left, top) with every pixel a scale x scale square. With
// transparentDots, '.' leaves the background as it is (the icon).
void DrawPicture(QPainter& painter, const Rows& rows, int left, int top, int scale,
                 bool transparentDots = false, tArtLegend legend = kArtLegend) {
    for (int y = 0; y < Height(rows); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char c = rows[y][x];
            if (transparentDots && c == '.')
                continue;
            painter.fillRect(left + x * scale, top + y * scale, scale, scale,
                             LegendColour(c, legend));
        }
}

// Draws only the shape of a picture (its non-white pixels) in one colour: what shows
// of a window cut to that shape.
void DrawShape(QPainter& painter, const Rows& rows, int left, int top, int scale,
               const QColor& colour) {
    for (int y = 0; y < Height(rows); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (Inside(rows[y][x]))
                painter.fillRect(left + x * scale, top + y * scale, scale, scale, colour);
}

void Label(QPainter& painter, int left, int top, const QString& text) {
    painter.setPen(Qt::black);
    painter.drawText(left, top, text);
}

struct Sheet {
    std::vector<Rows> shapes;  // index = shape index, 0..26
    Rows icon;
    std::vector<Rows> balloon;  // the end pieces, in the balloon's legend
};

Sheet LoadSheet() {
    Sheet sheet;
    for (const tShapeArt& shape : kShapeArt) {
        const Rows rows(shape.picture.begin(), shape.picture.end());
        sheet.shapes.push_back(shape.bMirrored ? Mirror(rows) : rows);
    }
    sheet.icon = ToRows(art::kIcon);
    for (const tPopArt& piece : kPopArt) sheet.balloon.push_back(ToRows(piece));
    return sheet;
}

bool Save(const QImage& image, const QDir& dir, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path)) {
        std::fprintf(stderr, "vpq_contact_sheet: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QImage ContactSheet(const Sheet& sheet) {
    constexpr int kScale = 4, kGap = 16, kLabel = 14;
    const int cell = 32 * kScale + kGap;
    const int walkRowHeight = kLabel + 33 * kScale + kGap;
    const int boxHeight = kLabel + Height(sheet.shapes[24]) * kScale + kGap;
    const int messageHeight = kLabel + Height(sheet.shapes[25]) * kScale + kGap;
    const int balloonHeight = kLabel + kPopPictureHeight * kScale + kGap;
    const int onesHeight = kLabel + 47 + kGap;
    const int width = std::max(kGap + 12 * cell, kGap + Width(sheet.shapes[25]) * kScale + kGap);
    const int height =
        kGap + 2 * walkRowHeight + boxHeight + balloonHeight + 2 * messageHeight + onesHeight;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kGrey);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    int top = kGap;
    for (int row = 0; row < 2; ++row, top += walkRowHeight)
        for (int k = 0; k < 12; ++k) {
            const int index = row * 12 + k, left = kGap + k * cell;
            Label(painter, left, top + kLabel - 3, QString::number(index));
            DrawPicture(painter, sheet.shapes[index], left, top + kLabel, kScale);
        }

    Label(painter, kGap, top + kLabel - 3, QStringLiteral("24"));
    DrawPicture(painter, sheet.shapes[24], kGap, top + kLabel, kScale);
    const int iconLeft = kGap + Width(sheet.shapes[24]) * kScale + 3 * kGap;
    Label(painter, iconLeft, top + kLabel - 3, QStringLiteral("icon"));
    DrawPicture(painter, sheet.icon, iconLeft, top + kLabel, kScale, true);
    top += boxHeight;

    for (std::size_t k = 0; k < sheet.balloon.size(); ++k) {
        const int left = kGap + static_cast<int>(k) * cell;
        Label(painter, left, top + kLabel - 3, QStringLiteral("balloon %1").arg(k));
        DrawPicture(painter, sheet.balloon[k], left, top + kLabel, kScale, false, kPopLegend);
    }
    top += balloonHeight;

    for (int index = 25; index <= 26; ++index, top += messageHeight) {
        Label(painter, kGap, top + kLabel - 3, QString::number(index));
        DrawPicture(painter, sheet.shapes[index], kGap, top + kLabel, kScale);
    }

    // Everything once more at its real size.
    Label(painter, kGap, top + kLabel - 3, QStringLiteral("x1"));
    int left = kGap;
    for (int index = 0; index < 24; ++index, left += 36)
        DrawPicture(painter, sheet.shapes[index], left, top + kLabel, 1);
    for (int index = 24; index <= 26; ++index) {
        DrawPicture(painter, sheet.shapes[index], left, top + kLabel, 1);
        left += Width(sheet.shapes[index]) + kGap;
    }
    DrawPicture(painter, sheet.icon, left, top + kLabel, 1, true);
    left += Width(sheet.icon) + kGap;
    for (const Rows& piece : sheet.balloon) {
        DrawPicture(painter, piece, left, top + kLabel, 1, false, kPopLegend);
        left += Width(piece) + 4;
    }
    return image;
}

QImage WalkStrip(const Sheet& sheet) {
    constexpr int kScale = 4, kGap = 16, kLabel = 14, kStep = 4;
    const int cell = 36 * kScale + kGap;
    const int width = kGap + 12 * cell;
    const int bigRow = kLabel + 33 * kScale + kGap;
    const int height = kGap + 2 * bigRow + 2 * (kLabel + 33 + kGap) + (kLabel + 66 + kGap);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kGrey);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    int top = kGap;
    for (int k = 0; k < 12; ++k) {
        Label(painter, kGap + k * cell, top + kLabel - 3, QString::number(k));
        DrawPicture(painter, sheet.shapes[k], kGap + k * cell, top + kLabel, kScale);
    }
    top += bigRow;

    // Onion skin: the previous frame in pink, this one in black, both in dark red where
    // they agree. Frame 0 follows frame 11 after the window has stepped right.
    for (int k = 0; k < 12; ++k) {
        const int previous = (k + 11) % 12;
        const int shift = k == 0 ? kStep : 0;
        const int left = kGap + k * cell;
        Label(painter, left, top + kLabel - 3, QStringLiteral("%1 > %2").arg(previous).arg(k));
        painter.fillRect(left, top + kLabel, 36 * kScale, 33 * kScale, Qt::white);
        const Rows& before = sheet.shapes[previous];
        const Rows& now = sheet.shapes[k];
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 36; ++x) {
                const int xb = x, xn = x - shift;
                const bool inBefore = xb < 32 && Inside(before[y][xb]);
                const bool inNow = xn >= 0 && xn < 32 && Inside(now[y][xn]);
                if (!inBefore && !inNow)
                    continue;
                const QColor colour = inBefore && inNow ? QColor(128, 0, 0)
                                      : inNow           ? QColor(0, 0, 0)
                                                        : QColor(255, 150, 150);
                painter.fillRect(left + x * kScale, top + kLabel + y * kScale, kScale, kScale,
                                 colour);
            }
    }
    top += bigRow;

    // At x1: 36 frames in a row, each in its own cell, moved by the window's steps, in the
    // strip's dark red over the desktop; then the same walk continuous along one line.
    Label(painter, kGap, top + kLabel - 3, QStringLiteral("x1, frame by frame"));
    for (int n = 0; n < 36; ++n) {
        const int left = kGap + n * 40;
        painter.fillRect(left, top + kLabel, 40, 33, kDesktop);
        DrawShape(painter, sheet.shapes[n % 12], left + (n / 12) * kStep, top + kLabel, 1,
                  QColor(128, 0, 0));
    }
    top += kLabel + 33 + kGap;

    Label(painter, kGap, top + kLabel - 3,
          QStringLiteral("x1, a crowd in every frame and both directions"));
    painter.fillRect(kGap, top + kLabel, width - 2 * kGap, 33, kDesktop);
    for (int n = 0; n < 48; ++n)
        DrawShape(painter, sheet.shapes[(n * 5) % 12 + (n % 3 == 2 ? 12 : 0)], kGap + n * 36,
                  top + kLabel, 1, QColor(128, 0, 0));
    top += kLabel + 33 + kGap;

    Label(painter, kGap, top + kLabel - 3, QStringLiteral("x2, frame by frame"));
    for (int n = 0; n < 24; ++n) {
        const int left = kGap + n * 76;
        if (left + 76 > width)
            break;
        painter.fillRect(left, top + kLabel, 76, 66, kDesktop);
        DrawShape(painter, sheet.shapes[n % 12], left + 2 * (n / 12) * kStep, top + kLabel, 2,
                  QColor(128, 0, 0));
    }
    return image;
}

QImage Lettering(const Sheet& sheet) {
    constexpr int kGap = 16, kLabel = 14;
    const Rows& box = sheet.shapes[24];
    const Rows& defeat = sheet.shapes[25];
    const Rows& win = sheet.shapes[26];
    const int width = kGap + Width(defeat) * 3 + kGap;
    const int height = kGap + 3 * (kLabel + 43 + kGap) + (kLabel + Height(box) * 3 + kGap) +
                       2 * (kLabel + 43 * 3 + kGap);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kDesktop);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    painter.setPen(Qt::white);

    int top = kGap;
    painter.drawText(kGap, top + kLabel - 3, QStringLiteral("x1"));
    DrawPicture(painter, box, kGap, top + kLabel, 1);
    DrawPicture(painter, box, 2 * kGap + Width(box), top + kLabel, 1, true);
    top += kLabel + Height(box) + kGap;
    DrawShape(painter, defeat, kGap, top, 1, QColor(255, 0, 0));
    top += 43 + kGap;
    DrawShape(painter, win, kGap, top, 1, QColor(0, 0, 255));
    top += 43 + kGap;

    painter.drawText(kGap, top + kLabel - 3, QStringLiteral("x3"));
    top += kLabel;
    for (int y = 0; y < Height(box); ++y)
        for (int x = 0; x < Width(box); ++x)
            if (Inside(box[y][x]))
                painter.fillRect(kGap + x * 3, top + y * 3, 3, 3,
                                 LegendColour(box[y][x], kArtLegend));
    // Where the answer text box sits inside the splash.
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(kGap + 18 * 3, top + 12 * 3, 80 * 3 - 1, 12 * 3 - 1);
    top += Height(box) * 3 + kGap;
    DrawShape(painter, defeat, kGap, top, 3, QColor(255, 0, 0));
    top += 43 * 3 + kGap;
    DrawShape(painter, win, kGap, top, 3, QColor(0, 0, 255));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (!dir.exists()) {
        std::fprintf(stderr, "vpq_contact_sheet: no directory %s\n", qPrintable(dir.path()));
        return 1;
    }
    const Sheet sheet = LoadSheet();
    const bool ok = Save(ContactSheet(sheet), dir, "contact_sheet.png") &&
                    Save(WalkStrip(sheet), dir, "walk_strip.png") &&
                    Save(Lettering(sheet), dir, "lettering.png");
    return ok ? 0 : 1;
}
