#include "platform/qt/fonts.h"

#include <QStringList>
#include <algorithm>

#include "platform/numbers.h"
#include "platform/qt/convert.h"

namespace platform::qt {

namespace {

struct Substitute {
    const char* systemName;
    const char* installed;
};

// IPAPGothic and IPAPMincho are drawn to the metrics of the two Japanese system
// fonts; Liberation Serif to those of Times New Roman.
constexpr Substitute kSubstitutes[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"Times New Roman", "Liberation Serif"},
};

}  // namespace

void InstallFontSubstitutes() {
    for (const Substitute& s : kSubstitutes)
        QFont::insertSubstitutions(QString::fromUtf8(s.systemName),
                                   {QString::fromUtf8(s.installed)});
}

QFont ToQFont(const Font& font) {
    const QString family = ToQString(font.sName);
    QFont qfont;
    // The substitutes are named outright too, so that no fontconfig alias for an
    // unknown family can win over them.
    qfont.setFamilies(QStringList{family} + QFont::substitutes(family));
    // Points on a 96-dpi desktop, whatever the desktop's resolution: the text is
    // part of the picture that the desktop's scale factor enlarges.
    qfont.setPixelSize(std::max(1, RoundHalfEven(font.nSize * 96.0 / 72.0)));
    qfont.setBold(font.bBold);
    return qfont;
}

}  // namespace platform::qt
