// vpq_screen_read: reads what a window shows, from the X server's pixels, for the
// end-to-end drivers. Nothing is asked of the program that owns the window.
//
//   vpq_screen_read word WINDOW-ID
//       The word printed on a balloon's centre piece: every word of the game's
//       list is drawn in the balloon's font, black on white from the piece's
//       top-left corner, smoothed as Qt draws it and aliased as Windows' GDI
//       does, and the one nearest to the window's pixels wins.
//       With VPQ_WORDS_FILE naming a word file (vpq --words), its words are
//       candidates too, so a balloon that shows a built-in word instead reads so.
//       Prints "WORD BEST SECOND": the word and the mean squared grey-level
//       differences of the best and the runner-up candidates (0 is a pixel-exact
//       match); a clear read has BEST far below SECOND.
//   vpq_screen_read ink WINDOW-ID X Y W H
//       How many pixels of the rectangle (window coordinates) are darker than
//       mid-grey: text in a white field shows as ink.
//   vpq_screen_read colour WINDOW-ID
//       The colour most pixels inside the window's bounding shape have, as
//       "R G B" (what lies outside the shape is not the window's).
//   vpq_screen_read save WINDOW-ID FILE.png
//       The window's pixels, for a person to look at.
//
// Exit status: 0, 1 when the window cannot be read, 2 on bad usage.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/word_file.h"
#include "core/words.h"
#include "x_probe.h"

namespace {

// The balloon's centre piece prints its word in "ＭＳ Ｐゴシック" 8.25 pt, for
// which the game draws with IPAPGothic, 40 twips (8/3 pixel) below the top.
constexpr double kPointSize = 8.25;
constexpr double kTextTopPixels = 40.0 / 15.0;

uint32_t WindowId(const char* sWindow) {
    char* end = nullptr;
    const unsigned long nWindow = std::strtoul(sWindow, &end, 0);
    return end == sWindow || *end != '\0' ? 0 : static_cast<uint32_t>(nWindow);
}

QImage Grab(uint32_t nWindow) {
    if (nWindow == 0)
        return {};
    const QPixmap pixels = QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(nWindow));
    return pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

int Grey(QRgb pixel) {
    return qGray(pixel);
}

// How a system draws the balloon's word: Qt smooths it and places it to a
// fraction of a pixel; GDI (vpq.exe, under Wine as on Windows) draws the font
// aliased at this size, as the font's own table of sizes asks, with its top and
// its ascent on whole pixels.
enum class Drawing { Smooth, Aliased };

QImage DrawWord(const QString& sWord, QSize size, Drawing drawing) {
    QImage text(size, QImage::Format_ARGB32_Premultiplied);
    text.setDotsPerMeterX(qRound(96 / 0.0254));
    text.setDotsPerMeterY(qRound(96 / 0.0254));
    text.fill(Qt::transparent);
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic")});
    font.setPointSizeF(kPointSize);
    if (drawing == Drawing::Aliased)
        font.setStyleStrategy(QFont::NoAntialias);
    {
        QPainter painter(&text);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(font, &text);
        const double nBaseline = drawing == Drawing::Smooth
                                     ? kTextTopPixels + metrics.ascent()
                                     : std::round(kTextTopPixels) + std::ceil(metrics.ascent());
        painter.drawText(QPointF(0, nBaseline), sWord);
    }
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter(&shown).drawImage(0, 0, text);
    return shown;
}

// Mean squared grey difference over the rows between the piece's top and bottom
// rules (rows 2 to height - 3), where only the word is drawn.
double Distance(const QImage& a, const QImage& b) {
    double nSum = 0;
    int nCount = 0;
    for (int y = 2; y < a.height() - 2; ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int d = Grey(a.pixel(x, y)) - Grey(b.pixel(x, y));
            nSum += d * d;
            ++nCount;
        }
    }
    return nCount ? nSum / nCount : std::numeric_limits<double>::infinity();
}

QSet<QString> Candidates() {
    const std::u32string_view list = WordList();
    QSet<QString> words;
    for (size_t i = 0; i + 1 < list.size(); i += 2)
        words.insert(QString::fromUcs4(list.data() + i, 2));
    if (const char* sFile = std::getenv("VPQ_WORDS_FILE"); sFile != nullptr && *sFile != '\0') {
        const tWordFile own = ReadWordFile(sFile);
        if (!own.sProblem.empty()) {
            std::fprintf(stderr, "vpq_screen_read: %s\n", own.sProblem.c_str());
            std::exit(2);
        }
        for (const std::string& sWord : own.words) words.insert(QString::fromStdString(sWord));
    }
    return words;
}

int ReadWord(const QImage& shown) {
    QString sBest;
    double nBest = std::numeric_limits<double>::infinity();
    double nSecond = nBest;
    for (const QString& sWord : Candidates()) {
        const double d = std::min(Distance(shown, DrawWord(sWord, shown.size(), Drawing::Smooth)),
                                  Distance(shown, DrawWord(sWord, shown.size(), Drawing::Aliased)));
        if (d < nBest) {
            nSecond = nBest;
            nBest = d;
            sBest = sWord;
        } else if (d < nSecond) {
            nSecond = d;
        }
    }
    std::printf("%s %.1f %.1f\n", sBest.toUtf8().constData(), nBest, nSecond);
    return 0;
}

int CountInk(const QImage& shown, int x0, int y0, int w, int h) {
    int nInk = 0;
    for (int y = std::max(0, y0); y < std::min(shown.height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(shown.width(), x0 + w); ++x)
            nInk += Grey(shown.pixel(x, y)) < 128 ? 1 : 0;
    std::printf("%d\n", nInk);
    return 0;
}

int MainColour(const QImage& shown, uint32_t nWindow) {
    xprobe::XProbe probe;
    const auto shape = probe.BoundingShape(nWindow);
    if (!shape)
        return 1;
    QHash<QRgb, int> counts;
    for (const xprobe::Rect& r : shape->rects)
        for (int y = std::max(0, r.y); y < std::min(shown.height(), r.y + r.height); ++y)
            for (int x = std::max(0, r.x); x < std::min(shown.width(), r.x + r.width); ++x)
                ++counts[shown.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int nBest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > nBest) {
            nBest = it.value();
            best = it.key();
        }
    std::printf("%d %d %d\n", qRed(best), qGreen(best), qBlue(best));
    return 0;
}

int Usage(const char* sProgram) {
    std::fprintf(stderr,
                 "usage: %s word WINDOW | ink WINDOW X Y W H | colour WINDOW | save WINDOW FILE\n",
                 sProgram);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage(argv[0]);
    QGuiApplication application(argc, argv);
    const std::string sMode = argv[1];
    const uint32_t nWindow = WindowId(argv[2]);
    const QImage shown = Grab(nWindow);
    if (shown.isNull() || shown.width() == 0) {
        std::fprintf(stderr, "%s: cannot read window %s\n", argv[0], argv[2]);
        return 1;
    }
    if (sMode == "word" && argc == 3)
        return ReadWord(shown);
    if (sMode == "ink" && argc == 7)
        return CountInk(shown, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                        std::atoi(argv[6]));
    if (sMode == "colour" && argc == 3)
        return MainColour(shown, nWindow);
    if (sMode == "save" && argc == 4)
        return shown.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    return Usage(argv[0]);
}
