// The balloon at any whole desktop scale: its three pieces meet edge to edge and
// every device pixel shows its game pixel. Runs at 96 dpi and, from CTest, at
// Xft.dpi 192 and with QT_SCREEN_SCALE_FACTORS=2 (Qt), and at Wine's LogPixels
// 144 and 192 (Win32).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balloon/balloon.h"
#include "balloon/balloon_centre.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "contract_fixture.h"
#include "platform/color.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace {

// The balloon's pieces meet edge to edge at any scale: the centre's top and bottom
// lines lie on the rows of the end pieces' outline, every device pixel of the
// three pieces the colour of its game pixel.
TEST_F(ContractTest, DesktopScaleTheBalloonsPiecesShowTheirGamePixels) {
    const int f = probe.DesktopScale();
    ASSERT_GE(f, 1);
    // Blank words print nothing, so only the lines and the pictures show. Its top
    // lies on a whole pixel; the centre's then starts one pixel lower.
    ShowBalloon("\u3000\u3000", 6000, 6000, tSide::RightOfSpeaker);
    constexpr platform::Color kWhite = platform::RGB(255, 255, 255);
    constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
    constexpr platform::Color kCut = platform::RGB(255, 0, 0);
    const platform::Picture& leftPicture = *BalloonCentre().Picture1[0];
    const platform::Picture& rightPicture = *BalloonCentre().Picture1[1];
    struct tPiece {
        platform::Form& form;
        std::function<platform::Color(int, int)> gamePixel;  // kCut: outside the outline
    };
    const tPiece pieces[] = {
        {BalloonLeft(), [&](int gx, int gy) { return leftPicture.At(gx, gy); }},
        {BalloonCentre(), [](int, int gy) { return gy == 0 || gy == 14 ? kBlack : kWhite; }},
        {BalloonRight(), [&](int gx, int gy) { return rightPicture.At(gx, gy); }},
    };
    for (const tPiece& piece : pieces)
        ASSERT_TRUE(WaitFor([&] { return probe.Viewable(probe.WindowOf(piece.form)); }));
    if (probe.WindowPixels(probe.WindowOf(BalloonLeft()), {0, 0, 1, 1}).empty())
        GTEST_SKIP() << "no screen to read";

    int nWrong = 0;
    std::string sFirstWrong;
    const bool bAllRight = WaitFor([&] {
        nWrong = 0;
        sFirstWrong.clear();
        for (const tPiece& piece : pieces) {
            const std::optional<contract::PixelRect> place =
                probe.Geometry(probe.WindowOf(piece.form));
            if (!place)
                return false;
            const std::vector<uint32_t> shown =
                probe.WindowPixels(probe.WindowOf(piece.form), {0, 0, place->width, place->height});
            if (shown.empty())
                return false;
            for (int y = 0; y < place->height; ++y) {
                for (int xx = 0; xx < place->width; ++xx) {
                    const platform::Color c = piece.gamePixel(xx / f, y / f);
                    if (c == kCut)
                        continue;
                    const uint32_t want = (uint32_t(platform::RedOf(c)) << 16) |
                                          (uint32_t(platform::GreenOf(c)) << 8) |
                                          platform::BlueOf(c);
                    if (shown[static_cast<size_t>(y) * place->width + xx] != want) {
                        if (nWrong++ == 0)
                            sFirstWrong = piece.form.Caption() + " device pixel (" +
                                          std::to_string(xx) + ", " + std::to_string(y) + ")";
                    }
                }
            }
        }
        return nWrong == 0;
    });
    EXPECT_TRUE(bAllRight) << nWrong << " device pixels differ at scale " << f << ", first "
                           << sFirstWrong;
    UnloadBalloonLeft();
    UnloadBalloonCentre();
    UnloadBalloonRight();
}

}  // namespace
