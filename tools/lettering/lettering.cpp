// vpq_lettering: renders lines of text from an installed font into a one-colour text
// picture, printed as a C++ array in the art headers' format.
//
//   vpq_lettering --name kWinMessage --colour b --size 245x43
//                 --font "Noto Sans CJK JP" --weight 900
//                 --line 3,0,234,14 "こうしてタスクバーは無事"
//                 --line 3,16,234,30 "ゾンビの脅威から救われたのだ。"
//
// Each --line draws its text so that its ink fills the box left,top,right,bottom
// (inclusive pixel coordinates) exactly: the text is drawn large, stretched to the box
// and averaged down to pixels, then every pixel darker than --threshold becomes the
// colour character. --font, --weight, --threshold, --wobble, --tilt and --seed apply to
// the lines after them, so each line can have its own.
//
// Hand lettering: --tilt D turns each character by up to D degrees and --wobble P moves
// it up or down by up to P pixels, from a fixed --seed, so a picture is reproducible.
// --scratch N,D,P traces every character N more times, each tracing turned by up to D
// degrees and moved by up to P pixels and thresholded on its own, so the strokes fray
// into thin lines that part and cross like scratches.
//
// The array goes to standard output; its rectangle count under the region derivation
// rule (maximal runs per row, identical consecutive rows merged into one band), its
// bounds and its empty rows go to standard error.

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kOversample = 8;

struct Style {
    QString family = QStringLiteral("Noto Sans CJK JP");
    int weight = 400;
    int threshold = 128;        // 0..255: a pixel is ink when its coverage is above this
    double wobble = 0;          // pixels, up and down per character
    double tilt = 0;            // degrees per character
    int scratch = 0;            // extra tracings of every character
    double scratchTurn = 3.0;   // degrees a tracing may turn
    double scratchShift = 0.8;  // pixels a tracing may move
    std::uint32_t seed = 1;
};

struct Line {
    QString text;
    int left = 0, top = 0, right = 0, bottom = 0;  // inclusive ink box
    Style style;
};

struct Options {
    QString name = QStringLiteral("kLettering");
    char colour = 'r';
    int width = 245, height = 43;
    std::vector<Line> lines;
};

[[noreturn]] void Usage(const char* problem) {
    std::fprintf(stderr,
                 "vpq_lettering: %s\n"
                 "usage: vpq_lettering --name NAME --colour C --size WxH\n"
                 "                     [--font FAMILY] [--weight N] [--threshold T] [--wobble P]\n"
                 "                     [--tilt D] [--scratch N[,DEGREES[,PIXELS]]] [--seed S]\n"
                 "                     --line L,T,R,B TEXT [--line ...]\n",
                 problem);
    std::exit(2);
}

// A small fixed generator, so the same command line always gives the same picture.
struct Random {
    std::uint32_t state;
    double Next() {  // in [-1, 1)
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

Options Parse(const QStringList& args) {
    Options options;
    Style style;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                Usage("missing value");
            return args[++i];
        };
        if (arg == QLatin1String("--name")) {
            options.name = value();
        } else if (arg == QLatin1String("--colour")) {
            const QString c = value();
            if (c.size() != 1)
                Usage("--colour takes one legend character");
            options.colour = c[0].toLatin1();
        } else if (arg == QLatin1String("--size")) {
            const QStringList parts = value().split(QLatin1Char('x'));
            if (parts.size() != 2)
                Usage("--size takes WxH");
            options.width = parts[0].toInt();
            options.height = parts[1].toInt();
        } else if (arg == QLatin1String("--font")) {
            style.family = value();
        } else if (arg == QLatin1String("--weight")) {
            style.weight = value().toInt();
        } else if (arg == QLatin1String("--threshold")) {
            style.threshold = value().toInt();
        } else if (arg == QLatin1String("--wobble")) {
            style.wobble = value().toDouble();
        } else if (arg == QLatin1String("--tilt")) {
            style.tilt = value().toDouble();
        } else if (arg == QLatin1String("--scratch")) {
            const QStringList parts = value().split(QLatin1Char(','));
            style.scratch = parts[0].toInt();
            if (parts.size() > 1)
                style.scratchTurn = parts[1].toDouble();
            if (parts.size() > 2)
                style.scratchShift = parts[2].toDouble();
        } else if (arg == QLatin1String("--seed")) {
            style.seed = value().toUInt();
        } else if (arg == QLatin1String("--line")) {
            const QStringList box = value().split(QLatin1Char(','));
            if (box.size() != 4)
                Usage("--line takes L,T,R,B");
            Line line;
            line.left = box[0].toInt();
            line.top = box[1].toInt();
            line.right = box[2].toInt();
            line.bottom = box[3].toInt();
            line.text = value();
            line.style = style;
            options.lines.push_back(line);
        } else {
            Usage(qPrintable(QStringLiteral("unknown argument ") + arg));
        }
    }
    if (options.lines.empty())
        Usage("no --line");
    if (options.width <= 0 || options.height <= 0)
        Usage("bad --size");
    return options;
}

// The text's characters as paths at a large size, each turned and lifted a little when
// the style asks for hand lettering.
std::vector<QPainterPath> GlyphPaths(const Line& line, Random& random) {
    QFont font(line.style.family);
    font.setPixelSize(200);
    font.setWeight(static_cast<QFont::Weight>(line.style.weight));
    font.setStyleStrategy(QFont::PreferOutline);
    const QFontInfo info(font);
    if (info.family() != line.style.family)
        std::fprintf(stderr, "vpq_lettering: font \"%s\" not found, Qt chose \"%s\"\n",
                     qPrintable(line.style.family), qPrintable(info.family()));
    const QFontMetricsF metrics(font);
    const double lineHeight = (line.bottom - line.top + 1) * 1.0;

    std::vector<QPainterPath> glyphs;
    double x = 0;
    for (const QChar ch : line.text) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(ch));
        const QRectF bounds = glyph.boundingRect();
        QTransform turn;
        turn.translate(bounds.center().x(), bounds.center().y());
        turn.rotate(line.style.tilt * random.Next());
        turn.translate(-bounds.center().x(), -bounds.center().y());
        // The lift is in final pixels; the line is about lineHeight pixels for 200 units.
        const double lift = line.style.wobble * random.Next() * 200.0 / lineHeight;
        QTransform place;
        place.translate(x, lift);
        glyphs.push_back(place.map(turn.map(glyph)));
        x += metrics.horizontalAdvance(ch);
    }
    return glyphs;
}

// A character drawn once more with a slightly unsteady hand: turned by up to degrees
// about its centre and moved by up to shift, both in the path's own units.
QPainterPath Unsteady(const QPainterPath& glyph, Random& random, double degrees, double shift) {
    const QPointF centre = glyph.boundingRect().center();
    QTransform hand;
    hand.translate(centre.x() + shift * random.Next(), centre.y() + shift * random.Next());
    hand.rotate(degrees * random.Next());
    hand.translate(-centre.x(), -centre.y());
    return hand.map(glyph);
}

// Ink of one drawing of a line: the paths averaged down to final pixels inside the
// line's box, each pixel ink when its coverage is above the threshold.
void Ink(const Options& options, const Line& line, const QRectF& box, const QPainterPath& path,
         std::vector<bool>& ink) {
    QImage canvas(options.width * kOversample, options.height * kOversample,
                  QImage::Format_Grayscale8);
    canvas.fill(0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.setClipRect(box);  // nothing strays out of the line's box
    painter.drawPath(path);
    painter.end();
    for (int y = std::max(0, line.top); y <= std::min(options.height - 1, line.bottom); ++y)
        for (int x = std::max(0, line.left); x <= std::min(options.width - 1, line.right); ++x) {
            int sum = 0;
            for (int dy = 0; dy < kOversample; ++dy) {
                const uchar* row = canvas.constScanLine(y * kOversample + dy);
                for (int dx = 0; dx < kOversample; ++dx) sum += row[x * kOversample + dx];
            }
            if (sum / (kOversample * kOversample) > line.style.threshold)
                ink[y * options.width + x] = true;
        }
}

// The ink of all lines.
std::vector<bool> Render(const Options& options) {
    std::vector<bool> ink(options.width * options.height, false);
    for (const Line& line : options.lines) {
        Random random{line.style.seed * 2654435761u + 12345u};
        const std::vector<QPainterPath> glyphs = GlyphPaths(line, random);
        QPainterPath path;
        for (const QPainterPath& glyph : glyphs) path.addPath(glyph);
        const QRectF bounds = path.boundingRect();
        // The box's outer edges in oversampled pixels; the text's ink is stretched to it.
        const QRectF box(line.left * kOversample, line.top * kOversample,
                         (line.right - line.left + 1) * kOversample,
                         (line.bottom - line.top + 1) * kOversample);
        QTransform fit;
        fit.translate(box.left(), box.top());
        fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
        fit.translate(-bounds.left(), -bounds.top());
        Ink(options, line, box, fit.map(path), ink);
        // Scratches: every character traced again, each time a little off and each tracing
        // as thin as the first, so strokes fray into close lines that part and cross.
        const double pixel = bounds.height() / box.height() * kOversample;  // one final pixel
        for (int pass = 0; pass < line.style.scratch; ++pass) {
            QPainterPath again;
            for (const QPainterPath& glyph : glyphs)
                again.addPath(Unsteady(glyph, random, line.style.scratchTurn,
                                       line.style.scratchShift * pixel));
            Ink(options, line, box, fit.map(again), ink);
        }
    }
    return ink;
}

// Rectangles the region derivation gives: maximal runs per row, a row whose runs equal
// those of the band just above it extends that band.
int RectangleCount(const std::vector<std::string>& rows) {
    int count = 0;
    std::vector<std::pair<int, int>> last;
    int lastBottom = -1;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        std::vector<std::pair<int, int>> runs;
        const std::string& row = rows[y];
        for (int x = 0; x < static_cast<int>(row.size());) {
            if (row[x] == '.') {
                ++x;
                continue;
            }
            const int start = x;
            while (x < static_cast<int>(row.size()) && row[x] != '.') ++x;
            runs.emplace_back(start, x);
        }
        if (runs.empty())
            continue;
        if (lastBottom == y && runs == last) {
            lastBottom = y + 1;
            continue;
        }
        count += static_cast<int>(runs.size());
        last = runs;
        lastBottom = y + 1;
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Options options = Parse(app.arguments());
    const std::vector<bool> ink = Render(options);

    std::vector<std::string> rows(options.height, std::string(options.width, '.'));
    for (int y = 0; y < options.height; ++y)
        for (int x = 0; x < options.width; ++x)
            if (ink[y * options.width + x])
                rows[y][x] = options.colour;

    std::printf("inline constexpr std::array<std::string_view, %d> %s = {{\n", options.height,
                qPrintable(options.name));
    for (const std::string& row : rows) std::printf("    \"%s\",\n", row.c_str());
    std::printf("}};\n");

    int left = options.width, top = options.height, right = -1, bottom = -1, pixels = 0;
    QStringList empty;
    for (int y = 0; y < options.height; ++y) {
        bool any = false;
        for (int x = 0; x < options.width; ++x)
            if (rows[y][x] != '.') {
                any = true;
                ++pixels;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (any) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        } else {
            empty << QString::number(y);
        }
    }
    std::fprintf(stderr, "%s: %d rectangles, %d pixels, bounds x %d..%d y %d..%d, empty rows %s\n",
                 qPrintable(options.name), RectangleCount(rows), pixels, left, right, top, bottom,
                 qPrintable(empty.join(QLatin1Char(' '))));
    return 0;
}
