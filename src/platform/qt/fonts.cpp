#include "platform/qt/fonts.h"

#include <QStringList>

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
    qfont.setPointSizeF(font.nSize);
    qfont.setBold(font.bBold);
    return qfont;
}

}  // namespace platform::qt
