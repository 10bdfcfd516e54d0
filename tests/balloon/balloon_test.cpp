// The balloon as the player sees it: three pieces in a row beside the speaker,
// the tail on the speaker's side, the word in the middle, the answer timer running.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "balloon/balloon.h"
#include "balloon/balloon_centre.h"
#include "balloon/balloon_left.h"
#include "balloon/balloon_right.h"
#include "core/game_forms.h"
#include "platform/headless/test_view.h"
#include "shaping/shape_test_util.h"

namespace {

using namespace platform::headless;
using shaping_test::PixelsOf;

constexpr double kBottomY = 10575;  // the strip's top, where a standing figure's head is
const std::string kWord = "勇者";
constexpr int32_t kWordWidth = 2 * 165;  // two full-width characters at 8.25 pt

class Balloon : public ::testing::Test {
  protected:
    int nFocusReturns = 0;

    void SetUp() override {
        Reset();
        UnloadAllForms();
        PopRgnData = {};
        ReturnFocusToAnswerBox = [this] { ++nFocusReturns; };
    }
    void TearDown() override { ReturnFocusToAnswerBox = nullptr; }
};

// Which picture a piece shows, as an index into BalloonCentre's Picture1.
int PictureIndexOf(const platform::Form& piece) {
    const platform::Picture* picture = Inspect(piece).picture;
    const auto& holders = BalloonCentre().Picture1;
    for (size_t k = 0; k < holders.size(); ++k) {
        if (holders[k].get() == picture) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// Within the piece's window, exactly the picture's pixels that are not red show.
void ExpectOnlyThePictureShows(const platform::Form& piece) {
    const FormState state = Inspect(piece);
    ASSERT_TRUE(state.outline.has_value());
    ASSERT_NE(state.picture, nullptr);
    ASSERT_EQ(state.nWidthPx, state.picture->nWidth);
    ASSERT_EQ(state.nHeightPx, state.picture->nHeight);
    const shaping_test::Pixels outline = PixelsOf(*state.outline);
    for (int32_t y = 0; y < state.nHeightPx; ++y) {
        for (int32_t x = 0; x < state.nWidthPx; ++x) {
            const bool bRed = state.picture->At(x, y) == platform::RGB(255, 0, 0);
            EXPECT_EQ(outline.contains({x, y}), !bRed)
                << state.sCaption << " pixel (" << x << ", " << y << ")";
        }
    }
}

struct tSideCase {
    tSide nSide;
    int nLeftPicture, nRightPicture;  // also the outlines' shape indices
    int32_t nLeftWidth, nRightWidth;
};

class BalloonSide : public Balloon, public ::testing::WithParamInterface<tSideCase> {};

TEST_P(BalloonSide, LiesInARowAtTheAnchorWithTheTailOnTheSpeakersSide) {
    const tSideCase& c = GetParam();
    constexpr double nAnchorX = 6000;
    ShowBalloon(kWord, nAnchorX, kBottomY, c.nSide);

    const FormState left = Inspect(BalloonLeft()), centre = Inspect(BalloonCentre()),
                    right = Inspect(BalloonRight());
    EXPECT_EQ(PictureIndexOf(BalloonLeft()), c.nLeftPicture);
    EXPECT_EQ(PictureIndexOf(BalloonRight()), c.nRightPicture);
    EXPECT_EQ(left.nWidth, c.nLeftWidth);
    EXPECT_EQ(right.nWidth, c.nRightWidth);
    EXPECT_EQ(centre.nWidth, kWordWidth);
    EXPECT_EQ(left.nHeight, 270);
    EXPECT_EQ(right.nHeight, 270);
    EXPECT_EQ(centre.nHeight, 220);

    // Edge to edge, 225 twips wider than the word, starting or ending at the anchor.
    EXPECT_EQ(centre.nLeft, left.nLeft + left.nWidth);
    EXPECT_EQ(right.nLeft, centre.nLeft + centre.nWidth);
    EXPECT_EQ(right.nLeft + right.nWidth - left.nLeft, kWordWidth + 225);
    if (c.nSide == tSide::LeftOfSpeaker) {
        EXPECT_EQ(right.nLeft + right.nWidth, nAnchorX);
    } else {
        EXPECT_EQ(left.nLeft, nAnchorX);
    }
    // Even the first balloon of a run stands with its bottom on the line, not at
    // BalloonLeft's design height of 300 above it.
    EXPECT_EQ(left.nTop, kBottomY - 270);
    EXPECT_EQ(right.nTop, left.nTop);
    EXPECT_EQ(centre.nTop, left.nTop + 10);

    ExpectOnlyThePictureShows(BalloonLeft());
    ExpectOnlyThePictureShows(BalloonRight());
    EXPECT_TRUE(left.bVisible && centre.bVisible && right.bVisible);
    EXPECT_EQ(nFocusReturns, 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, BalloonSide,
                         ::testing::Values(tSideCase{tSide::RightOfSpeaker, 0, 1, 120, 105},
                                           tSideCase{tSide::LeftOfSpeaker, 2, 3, 105, 120}),
                         [](const auto& info) {
                             return "Side" + std::to_string(static_cast<int>(info.param.nSide));
                         });

TEST_F(Balloon, PrintsTheWordOnAWhiteStripLinedTopAndBottom) {
    ShowBalloon("ダミー", 3000, kBottomY,
                tSide::RightOfSpeaker);  // a first word, cleared by the next
    ShowBalloon(kWord, 3000, kBottomY, tSide::RightOfSpeaker);
    const FormState centre = Inspect(BalloonCentre());
    ASSERT_EQ(centre.printed.size(), 1u);
    const PrintedText& text = centre.printed[0];
    EXPECT_EQ(text.sText, kWord);
    EXPECT_EQ(text.nX, 0);
    EXPECT_EQ(text.nY, 40);
    EXPECT_EQ(text.font, (platform::Font{.sName = "ＭＳ Ｐゴシック", .nSize = 8.25}));
    EXPECT_EQ(text.nColor, platform::RGB(0, 0, 0));
    EXPECT_EQ(centre.nBackColor, platform::RGB(255, 255, 255));

    const LineState top = Inspect(BalloonCentre().Line1), bottom = Inspect(BalloonCentre().Line2);
    EXPECT_EQ((std::array{top.nX1, top.nY1, top.nX2, top.nY2}),
              (std::array<double, 4>{0, 0, kWordWidth, 0}));
    EXPECT_EQ((std::array{bottom.nX1, bottom.nY1, bottom.nX2, bottom.nY2}),
              (std::array<double, 4>{0, 212, kWordWidth, 212}));
}

TEST_F(Balloon, LaterBalloonsSitWithTheirBottomOnTheLineAndSwapPiecesWithTheSide) {
    ShowBalloon(kWord, 6000, kBottomY, tSide::RightOfSpeaker);
    ShowBalloon("一二三", 9000, kBottomY, tSide::LeftOfSpeaker);

    const FormState left = Inspect(BalloonLeft()), centre = Inspect(BalloonCentre()),
                    right = Inspect(BalloonRight());
    EXPECT_EQ(left.nTop, kBottomY - 270);
    EXPECT_EQ(centre.nTop, kBottomY - 260);
    EXPECT_EQ(PictureIndexOf(BalloonLeft()), 2);
    EXPECT_EQ(PictureIndexOf(BalloonRight()), 3);
    EXPECT_EQ(left.nWidth, 105);
    EXPECT_EQ(right.nWidth, 120);
    EXPECT_EQ(right.nLeft + right.nWidth, 9000);
    EXPECT_EQ(centre.nWidth, 3 * 165);
    ExpectOnlyThePictureShows(BalloonLeft());
    ExpectOnlyThePictureShows(BalloonRight());

    // A side the game never passes keeps the last pieces and starts at the anchor.
    ShowBalloon(kWord, 4000, kBottomY, static_cast<tSide>(7));
    EXPECT_EQ(PictureIndexOf(BalloonLeft()), 2);
    EXPECT_EQ(PictureIndexOf(BalloonRight()), 3);
    EXPECT_EQ(Inspect(BalloonLeft()).nLeft, 4000);
}

TEST_F(Balloon, StartsTheAnswerTimer) {
    const TimerState before = Inspect(BalloonCentre().Timer1);
    EXPECT_FALSE(before.bEnabled);
    ShowBalloon(kWord, 6000, kBottomY, tSide::RightOfSpeaker);
    EXPECT_TRUE(Inspect(BalloonCentre().Timer1).bEnabled);
}

TEST_F(Balloon, UnloadedPiecesComeBackWithTheirDesignedLooks) {
    ShowBalloon(kWord, 6000, kBottomY, tSide::LeftOfSpeaker);
    UnloadBalloonLeft();
    UnloadBalloonCentre();
    UnloadBalloonRight();
    EXPECT_TRUE(LiveForms().empty());

    struct tDesign {
        const platform::Form& form;
        std::string sCaption;
        int32_t nWidth, nHeight;
        int nPicture;
    };
    for (const tDesign& d : {tDesign{BalloonLeft(), "LEFT", 1560, 300, 0},
                             tDesign{BalloonCentre(), "CENTER", 5640, 600, -1},
                             tDesign{BalloonRight(), "RIGHT", 1560, 210, 1}}) {
        const FormState state = Inspect(d.form);
        EXPECT_EQ(state.sCaption, d.sCaption);
        EXPECT_EQ(state.style, platform::FormStyle::Borderless);
        EXPECT_EQ(state.nWidth, d.nWidth) << d.sCaption;
        EXPECT_EQ(state.nHeight, d.nHeight) << d.sCaption;
        EXPECT_FALSE(state.bVisible) << d.sCaption;
        EXPECT_FALSE(state.outline.has_value()) << d.sCaption;
        EXPECT_EQ(PictureIndexOf(d.form), d.nPicture) << d.sCaption;
    }
    EXPECT_TRUE(Inspect(BalloonCentre()).bAutoRedraw);
    EXPECT_FALSE(Inspect(BalloonCentre().Timer1).bEnabled);
}

// A shaping failure ends the program at once: the first balloon has parked its
// pieces, but places, starts and shows nothing.
TEST_F(Balloon, AWindowThatCannotBeShapedEndsTheProgramWithItsMessage) {
    FailNextSetWindowRgn();
    try {
        ShowBalloon(kWord, 6000, kBottomY, tSide::RightOfSpeaker);
        FAIL() << "the program went on";
    } catch (const ProcessEnded& end) {
        EXPECT_EQ(end.code, 1);
    }
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"ウィンドウの整形に失敗しました。"});
    EXPECT_EQ(Inspect(BalloonRight()).nLeft, -30000);
    EXPECT_EQ(Inspect(BalloonRight()).nTop, -30000);
    EXPECT_FALSE(Inspect(BalloonCentre().Timer1).bEnabled);
    EXPECT_FALSE(Inspect(BalloonLeft()).bVisible);
    EXPECT_EQ(nFocusReturns, 0);
}

TEST_F(Balloon, TheEmptyBlockCannotBeReadAndEndsTheProgramWithItsMessage) {
    LoadPopShapes();
    try {
        ShapePopWindow(4, BalloonLeft());
        FAIL() << "the program went on";
    } catch (const ProcessEnded& end) {
        EXPECT_EQ(end.code, 1);
    }
    EXPECT_EQ(MessageBoxes(),
              std::vector<std::string>{"リージョンデータの読み込みに失敗しました。"});
    EXPECT_FALSE(Inspect(BalloonLeft()).outline.has_value());
    EXPECT_THROW(ShapePopWindow(5, BalloonLeft()), std::out_of_range);
}

// The pieces outlive main; closing them at exit must not trip over a window
// system that is already gone.
TEST(BalloonAtExit, LoadedPiecesCloseCleanly) {
    EXPECT_EXIT(
        {
            ShowBalloon(kWord, 6000, kBottomY, tSide::RightOfSpeaker);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
