// The text pictures of the art headers: their format, and what the game asks of each
// figure (walk frames standing on the taskbar's edge, the example frame's exact bands,
// the splash's pieces and text box, the messages' separating rows and their size).

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "shape_test_util.h"
#include "shaping/art/answer_box_art.h"
#include "shaping/art/icon_art.h"
#include "shaping/art/message_art.h"
#include "shaping/art/walk_frames.h"

namespace {

using Picture = std::span<const std::string_view>;

// The dot is the one outside character. Any other character is inside, whatever its colour, so
// neighbouring inks join into one run.
bool IsInside(char c) {
    return c != '.';
}

// (left, top, right, bottom), right and bottom exclusive.
using Rect = std::tuple<int, int, int, int>;

// The region derivation: maximal runs per row, top to bottom; a row whose runs equal
// those of the band just above it makes that band one row taller.
std::vector<Rect> DeriveRects(Picture picture) {
    std::vector<Rect> rects;
    std::vector<std::pair<int, int>> bandRuns;
    // Index in rects where the latest band begins; the entries from here to the end are the ones
    // that can still grow.
    std::size_t bandStart = 0;
    // No row has the number -1, so the first inked row cannot be taken for the continuation of a
    // band.
    int bandBottom = -1;
    for (int y = 0; y < static_cast<int>(picture.size()); ++y) {
        std::vector<std::pair<int, int>> runs;
        const std::string_view row = picture[y];
        // No step in the loop header: the body moves x past one outside pixel or past a whole run.
        for (int x = 0; x < static_cast<int>(row.size());) {
            if (!IsInside(row[x])) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < static_cast<int>(row.size()) && IsInside(row[x])) ++x;
            // x now stands one past the run, which makes the right edge exclusive: "..##." gives
            // (2, 4).
            runs.emplace_back(start, x);
        }
        // bandBottom keeps its old value over an empty row, so the next inked row no longer meets
        // it and starts a new band even when its runs are the same.
        if (runs.empty())
            continue;
        // Both conditions are needed: the band must end exactly at this row and have the same
        // runs. Two rows ".##." give (1, 0, 3, 1) first, which then grows to (1, 0, 3, 2).
        if (bandBottom == y && runs == bandRuns) {
            for (std::size_t k = bandStart; k < rects.size(); ++k) std::get<3>(rects[k]) = y + 1;
            bandBottom = y + 1;
            continue;
        }
        // Must be taken before the new rectangles are appended, or the band would seem to start
        // behind them.
        bandStart = rects.size();
        for (const auto& [left, right] : runs) rects.emplace_back(left, y, right, y + 1);
        bandRuns = runs;
        bandBottom = y + 1;
    }
    return rects;
}

int CountInside(Picture picture) {
    int count = 0;
    for (std::string_view row : picture)
        for (char c : row) count += IsInside(c);
    return count;
}

bool RowIsEmpty(Picture picture, int y) {
    return picture[y].find_first_not_of('.') == std::string_view::npos;
}

// Returns -1 for a picture without ink, which no expected row number can match.
int FirstInkRow(Picture picture) {
    for (int y = 0; y < static_cast<int>(picture.size()); ++y)
        if (!RowIsEmpty(picture, y))
            return y;
    return -1;
}

// Pieces of the shape with diagonal neighbours counting as touching.
int CountPieces8(Picture picture) {
    const int height = static_cast<int>(picture.size());
    // The first row stands for the width of them all, so the picture needs at least one row and no
    // row may be shorter than the first.
    const int width = static_cast<int>(picture[0].size());
    std::vector<bool> seen(width * height, false);
    int pieces = 0;
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0) {
            if (!IsInside(picture[y0][x0]) || seen[y0 * width + x0])
                continue;
            // An inked pixel not yet seen belongs to a new piece; the fill below marks the whole
            // of that piece before the scan goes on.
            ++pieces;
            std::vector<std::pair<int, int>> stack{{x0, y0}};
            seen[y0 * width + x0] = true;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                // The 3 x 3 block includes the pixel itself, which is skipped because it is
                // already marked as seen.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                            continue;
                        if (!IsInside(picture[ny][nx]) || seen[ny * width + nx])
                            continue;
                        // Marked when pushed, not when popped, so a pixel with several inked
                        // neighbours enters the stack once.
                        seen[ny * width + nx] = true;
                        stack.emplace_back(nx, ny);
                    }
            }
        }
    return pieces;
}

// Owns nothing: the name, the picture and the inks must outlive the case.
struct PictureCase {
    const char* name;
    Picture picture;
    std::size_t width;
    std::size_t height;
    std::string_view inks;  // the characters it may use besides '.'
};

std::vector<PictureCase> AllPictures() {
    std::vector<PictureCase> cases;
    // Static because the cases keep c_str() pointers into these strings after the function
    // returns. The loop below takes one name for each walk frame, so a thirteenth frame would need
    // a name here.
    static const std::array<std::string, 12> kFrameNames = {
        "walk 0", "walk 1", "walk 2", "walk 3", "walk 4",  "walk 5",
        "walk 6", "walk 7", "walk 8", "walk 9", "walk 10", "walk 11"};
    for (std::size_t k = 0; k < art::kWalkRight.size(); ++k)
        cases.push_back({kFrameNames[k].c_str(), *art::kWalkRight[k], 32, 33, "#"});
    cases.push_back({"answer box", art::kAnswerBox, 110, 47, "rd"});
    cases.push_back({"defeat message", art::kDefeatMessage, 245, 43, "r"});
    cases.push_back({"win message", art::kWinMessage, 245, 43, "b"});
    cases.push_back({"icon", art::kIcon, 32, 32, "#rd"});
    return cases;
}

TEST(ArtFormat, EveryPictureHasItsSizeAndOnlyItsInks) {
    for (const PictureCase& c : AllPictures()) {
        SCOPED_TRACE(c.name);
        // A wrong height ends the test at once, whereas a wrong row width is noted and the other
        // rows are still checked.
        ASSERT_EQ(c.picture.size(), c.height);
        for (std::size_t y = 0; y < c.picture.size(); ++y) {
            const std::string_view row = c.picture[y];
            EXPECT_EQ(row.size(), c.width) << "row " << y;
            for (std::size_t x = 0; x < row.size(); ++x)
                EXPECT_TRUE(row[x] == '.' || c.inks.find(row[x]) != std::string_view::npos)
                    << "'" << row[x] << "' at column " << x << ", row " << y;
        }
        // A picture of nothing but dots would pass the checks above, so some ink is asked for.
        EXPECT_GT(CountInside(c.picture), 0);
    }
}

// The body bobs: the top of the head is one row higher while the legs pass each other.
constexpr std::array<int, 12> kHeadTopRow = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 2, 2};

TEST(ArtWalkFrames, StrokesStandOnTheLastRowButOneWithinTheFrame) {
    for (std::size_t k = 0; k < art::kWalkRight.size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        const Picture frame = *art::kWalkRight[k];
        const int pixels = CountInside(frame);
        EXPECT_GE(pixels, 157) << "a line drawing, not too faint";
        EXPECT_LE(pixels, 176) << "a line drawing, not a silhouette";
        EXPECT_EQ(FirstInkRow(frame), kHeadTopRow[k]);
        EXPECT_FALSE(RowIsEmpty(frame, 31)) << "the feet reach row 31";
        EXPECT_TRUE(RowIsEmpty(frame, 32)) << "row 32 stays empty";
        // Indexes 33 rows and 32 columns without a bounds check, relying on the frame size that
        // the ArtFormat test asks for.
        for (int y = 0; y < 33; ++y) {
            EXPECT_FALSE(IsInside(frame[y][0])) << "column 0, row " << y;
            EXPECT_FALSE(IsInside(frame[y][31])) << "column 31, row " << y;
        }
    }
}

TEST(ArtWalkFrames, HeadIsTheSameInEveryFrameApartFromTheBob) {
    // Frame 7 is one of the raised frames, with its head starting in row 1, so the shift below is
    // 0 or 1 and never negative.
    const Picture reference = art::kWalkRight7;
    for (std::size_t k = 0; k < art::kWalkRight.size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        const Picture frame = *art::kWalkRight[k];
        // For frame 0 the shift is 2 - 1 = 1, so its rows 2 to 9 are compared with rows 1 to 8 of
        // frame 7.
        const int shift = kHeadTopRow[k] - kHeadTopRow[7];
        for (int y = 1; y <= 8; ++y) EXPECT_EQ(frame[y + shift], reference[y]) << "head row " << y;
    }
}

TEST(ArtWalkFrames, FrameSevenDerivesToTheStoredBands) {
    std::vector<Rect> expected;
    // Turned into tuples so that the stored rectangles can be compared with this file's own
    // derivation, which does not go through DeriveRgnBlock.
    for (const platform::RECT& r : shaping_test::kFrame7Rects)
        expected.emplace_back(r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(DeriveRects(art::kWalkRight7), expected);
}

TEST(ArtAnswerBox, BlobAndDropletAreTwoSeparatePieces) {
    // Diagonal contact would join the two, so a count of 2 also means that they do not meet at a
    // corner.
    EXPECT_EQ(CountPieces8(art::kAnswerBox), 2);
}

TEST(ArtAnswerBox, TextBoxLiesOnPlainRed) {
    // Left 270, top 180 twips, 1215 x 195 twips, at 15 twips a pixel.
    for (int y = 12; y < 24; ++y)
        for (int x = 18; x < 98; ++x)
            EXPECT_EQ(art::kAnswerBox[y][x], 'r') << "column " << x << ", row " << y;
}

TEST(ArtAnswerBox, EveryEdgeHasItsDarkRim) {
    const Picture box = art::kAnswerBox;
    // Places beyond the picture count as outside, so ink on the picture's border needs the rim
    // too. The row number is tested before the row is indexed; the order of the conditions
    // matters.
    auto outside = [&](int x, int y) {
        return x < 0 || y < 0 || y >= static_cast<int>(box.size()) ||
               x >= static_cast<int>(box[y].size()) || !IsInside(box[y][x]);
    };
    for (int y = 0; y < static_cast<int>(box.size()); ++y)
        for (int x = 0; x < static_cast<int>(box[y].size()); ++x)
            if (IsInside(box[y][x]) && (outside(x - 1, y) || outside(x + 1, y) ||
                                        outside(x, y - 1) || outside(x, y + 1))) {
                // Only the four direct neighbours decide: a pixel that meets the outside at a
                // corner alone may stay red.
                EXPECT_EQ(box[y][x], 'd') << "edge pixel at column " << x << ", row " << y;
            }
}

struct MessageCase {
    const char* name;
    Picture picture;
    int separatingRow;
};

TEST(ArtMessages, TwoLinesApartAndWithinTheirRecord) {
    const std::array<MessageCase, 2> cases = {{
        {"defeat", art::kDefeatMessage, 19},
        {"win", art::kWinMessage, 15},
    }};
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(RowIsEmpty(c.picture, c.separatingRow));
        // With ink directly above and directly below, the gap between the lines is exactly one row
        // high.
        EXPECT_FALSE(RowIsEmpty(c.picture, c.separatingRow - 1))
            << "line 1 reaches down to the gap";
        EXPECT_FALSE(RowIsEmpty(c.picture, c.separatingRow + 1)) << "line 2 starts right below it";
        EXPECT_EQ(FirstInkRow(c.picture), 0);
        // The derivation gives one entry for each rectangle, so a more ragged outline can outgrow
        // the record even though the picture keeps its size.
        EXPECT_LE(DeriveRects(c.picture).size(), 602u) << "a region record holds 602 rectangles";
    }
}

}  // namespace
