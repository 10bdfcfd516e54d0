// The system's font names resolve to the installed fonts drawn to their metrics.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/qt_test_view.h"

namespace {

TEST(QtFonts, SystemNamesResolveToTheirMetricTwins) {
    const struct {
        const char* sName;
        // QFontInfo reports the family really matched, not the one requested, so a font that isn't
        // installed fails here with its fallback's name.
        const char* sInstalled;
    } cases[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& c : cases) {
        // A QFont built without QtFont must resolve alike.
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(c.sName))).family().toStdString(), c.sInstalled)
            << "a plain QFont named " << c.sName;
        const QFont game = platform::qt::QtFont({.sName = c.sName, .nSize = 9});
        EXPECT_EQ(QFontInfo(game).family().toStdString(), c.sInstalled) << c.sName;
        // A point is 1/72 inch, so 9 * 96 / 72 = 12 pixels.
        EXPECT_EQ(QFontInfo(game).pixelSize(), 12) << "9 pt at 96 dpi";
    }
}

}  // namespace
