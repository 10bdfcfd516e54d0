// The end-to-end judge on recorded games (the watch's event logs of real games
// on a plain and a doubled desktop) and on strip outlines made of the game's
// own walk frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "judge/aim.h"
#include "judge/deadline.h"
#include "judge/game_log.h"
#include "judge/heads.h"
#include "judge/log_follower.h"
#include "judge/placement.h"
#include "shaping/shape_art.h"

namespace {

using judge::eRole;
using judge::GameLog;
using judge::tDesktop;
using judge::tRect;

const std::string kFixtures = VPQ_JUDGE_FIXTURES;
const tDesktop kPlain{1, {0, 0, 1280, 800}, 770};
const tDesktop kDoubled{2, {0, 0, 2560, 1600}, 1540};

// Two games of four right answers each, recorded at scale 1 and 2: the roles
// and turns come out the same, the places and sizes scaled.
struct tRecordedGame {
    const char* sLog;
    tDesktop desktop;
    int32_t nBoxWidth, nStripHeight;
};
class RecordedGame : public testing::TestWithParam<tRecordedGame> {};

TEST_P(RecordedGame, FindsEachRoleByTheGamesNameAndSizes) {
    const GameLog log = judge::ReadLog(kFixtures + GetParam().sLog, GetParam().desktop);
    const judge::tWindow* box = log.Window(log.WindowOf(eRole::kBox));
    const judge::tWindow* strip = log.Window(log.WindowOf(eRole::kStrip));
    ASSERT_TRUE(box && strip);
    // The window manager frames the box with a window of the box's own size.
    EXPECT_EQ(box->sName, "VPQ");
    EXPECT_EQ(box->rect.width, GetParam().nBoxWidth);
    EXPECT_EQ(strip->rect.height, GetParam().nStripHeight);
    EXPECT_EQ(strip->rect.y + strip->rect.height, GetParam().desktop.nTaskbarTop);
    for (eRole role :
         {eRole::kBalloonCentre, eRole::kBalloonLeft, eRole::kBalloonRight, eRole::kBurst})
        EXPECT_NE(log.WindowOf(role), 0u) << judge::RoleName(role);
    EXPECT_EQ(log.WindowOf(eRole::kMessage), 0u);
    EXPECT_EQ(log.WindowOf(eRole::kMenu), 0u);
}

TEST_P(RecordedGame, CountsEveryAnswerAndNoTimeout) {
    const GameLog log = judge::ReadLog(kFixtures + GetParam().sLog, GetParam().desktop);
    EXPECT_EQ(log.Turns().nBalloons, 4);
    EXPECT_EQ(log.Turns().nAnswered, 4);
    EXPECT_EQ(log.Turns().nTimeouts, 0);
    EXPECT_EQ(log.Turns().nBurstsOwed, 4);
    EXPECT_TRUE(log.GamePid().has_value());
}

// One burst window is kept for every burst: each burst starts at its own
// speaker, from its own first outline, not from the one the window had before.
TEST_P(RecordedGame, EachBurstStartsAtItsOwnSpeaker) {
    const GameLog log = judge::ReadLog(kFixtures + GetParam().sLog, GetParam().desktop);
    const auto& bursts = log.Bursts();
    ASSERT_EQ(bursts.size(), 4u);
    const int32_t nScale = GetParam().desktop.nScale;
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bursts[i].window, bursts[0].window);
        EXPECT_EQ(bursts[i].rect, log.Sizes().burst);
        const auto start = bursts[i].Start();
        ASSERT_TRUE(start);
        EXPECT_NEAR(start->first, bursts[i].nSpeakerMiddle, 12 * nScale);
        EXPECT_NEAR(start->second, log.Sizes().strip.y + log.Sizes().strip.height / 2, 12 * nScale);
    }
    // The speakers stood far apart: a start read from an earlier burst is off.
    EXPECT_GT(std::abs(bursts[1].nSpeakerMiddle - bursts[0].nSpeakerMiddle), 24 * nScale);
}

// Wine cuts a new burst window to nothing before the game's first particles
// reach it: the burst starts where they are, not at the empty outline's corner.
TEST(GameLogBursts, AnEmptyFirstOutlineIsNoStart) {
    GameLog log(kPlain);
    for (const char* line : {
             "24.7472 shape 0xe 15904358 0 0 0 0 1",
             "24.7477 shape 0xe 15904361 0 0 105 7 0",
             "24.7962 shape 0xe 15904410 895 753 3 3 1",
             "24.8126 map 0xe 0 0 1280 770 0 Form2",
             "24.8597 shape 0xe 15904473 893 750 6 9 1",
         })
        log.Add(line);
    ASSERT_EQ(log.Bursts().size(), 1u);
    const auto start = log.Bursts()[0].Start();
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, (std::pair<int32_t, int32_t>{896, 754}));
}

TEST_P(RecordedGame, EveryWindowLiesWhereTheGamePutsIt) {
    const GameLog log = judge::ReadLog(kFixtures + GetParam().sLog, GetParam().desktop);
    EXPECT_EQ(judge::StripOnTaskbar(log), "");
    EXPECT_EQ(judge::BoxCentred(log), "");
    for (std::size_t n = 1; n <= log.Bursts().size(); ++n)
        EXPECT_EQ(judge::BurstAtSpeaker(log, n), "") << n;
    EXPECT_NE(judge::BurstAtSpeaker(log, log.Bursts().size() + 1), "");
    EXPECT_EQ(judge::BurstsAtSpeakers(log), "");
}

INSTANTIATE_TEST_SUITE_P(Scales, RecordedGame,
                         testing::Values(tRecordedGame{"/game-openbox.log", kPlain, 110, 33},
                                         tRecordedGame{"/game-scale2.log", kDoubled, 220, 66}),
                         [](const testing::TestParamInfo<tRecordedGame>& info) {
                             return "Scale" + std::to_string(info.param.desktop.nScale);
                         });

// A panel's tooltip of the box's proportions, shown just before the box, is not
// the box; another over the box later is what covers it on the screen, and a
// window manager's frame of a maximized window (icewm's) or of the box itself
// (fluxbox's) is not.
TEST(GameLogRoles, ATooltipIsNeverTheBoxButIsSeenOverIt) {
    GameLog log = judge::ReadLog(kFixtures + "/game-openbox-tooltip.log", kPlain);
    const uint32_t box = log.WindowOf(eRole::kBox);
    EXPECT_EQ(box, 0x80000cu);
    EXPECT_EQ(log.Window(0x1400003)->role, eRole::kForeign);
    log.Add("9.9 map 0x2001d8 -5 -5 1286 774 1 Frame");
    log.Add("9.9 map 0x2001dc 585 670 110 47 1 ");
    EXPECT_EQ(log.ForeignOver(box), std::vector<uint32_t>{0x1400007});
    // A click on the tooltip would be the panel's; the frame shows what lies in it.
    EXPECT_TRUE(log.ForeignAt(610, 690));
    EXPECT_FALSE(log.ForeignAt(300, 300));
    log.Add("10.0 unmap 0x1400007");
    EXPECT_TRUE(log.ForeignOver(box).empty());
}

// Under a compositor the answer hides the strip by an outline that shows none of
// its pixels, the window staying mapped: the turn was answered, not timed out.
TEST(GameLogTurns, AStripOutlinedBeyondItsCornerIsHiddenByTheAnswer) {
    GameLog log(kPlain);
    for (const char* line : {
             "0.1 map 0xa 585 670 110 47 0 VPQ",
             "0.2 map 0xb 0 737 1280 33 1 VPQ",
             "0.3 shape 0xb 100 400 0 40 33 1",
             "1.0 map 0xc 400 700 8 18 1 LEFT",
             "1.0 map 0xd 408 701 30 15 1 CENTER",
             "1.0 map 0xe 438 700 7 18 1 RIGHT",
             "1.2 shape 0xb 1300 404 0 40 33 1",
             "2.0 unmap 0xd",
             "2.0 unmap 0xc",
             "2.0 unmap 0xe",
             "2.0 shape 0xb 2100 -1 -1 1 1 1",
             "2.1 shape 0xb 2160 404 0 40 33 1",
             "4.0 map 0xd 500 701 30 15 1 CENTER",
             "7.5 unmap 0xd",
             "7.6 shape 0xb 7600 500 0 40 33 1",
             "8.0 map 0xd 600 701 30 15 1 CENTER",
         })
        log.Add(line);
    EXPECT_EQ(log.Turns().nBalloons, 3);
    EXPECT_EQ(log.Turns().nAnswered, 1);
    EXPECT_EQ(log.Turns().nBurstsOwed, 1);
    EXPECT_EQ(log.Turns().nTimeouts, 1);
    // Each balloon's own end: the third still speaks.
    EXPECT_EQ(log.TurnEnd(1), judge::eTurnEnd::kAnswered);
    EXPECT_EQ(log.TurnEnd(2), judge::eTurnEnd::kTimedOut);
    EXPECT_EQ(log.TurnEnd(3), std::nullopt);
}

// A balloon that goes without the strip hidden after it timed out; the defeat
// message, in the window a burst had before, and the exit are seen.
TEST(GameLogTurns, TimeoutsMessagesAndTheExit) {
    GameLog log(kPlain);
    for (const char* line : {
             "0.0 started 42",
             "0.1 map 0xa 585 670 110 47 0 VPQ",
             "0.2 map 0xb 0 737 1280 33 1 VPQ",
             "1.0 map 0xc 100 700 8 18 1 LEFT",
             "1.0 map 0xd 108 701 30 15 1 CENTER",
             "1.0 map 0xe 138 700 7 18 1 RIGHT",
             "4.5 unmap 0xd",
             "4.5 unmap 0xc",
             "4.5 unmap 0xe",
             "4.6 map 0xf 0 0 1280 770 1 Form2",
             "4.9 unmap 0xf",
             "5.0 map 0xd 300 701 30 15 1 CENTER",
             "8.0 unmap 0xd",
             "8.1 unmap 0xa",
             "8.2 map 0xf 517 694 245 43 1 VPQ",
             "the game's own output is no event",
             "9.0 exit 0",
         })
        log.Add(line);
    EXPECT_EQ(log.Turns().nBalloons, 2);
    EXPECT_EQ(log.Turns().nTimeouts, 2);
    EXPECT_EQ(log.Turns().nAnswered, 0);
    EXPECT_EQ(log.Turns().nMessages, 1);
    // The last balloon's timeout shows only when play ends.
    EXPECT_EQ(log.TurnEnd(2), judge::eTurnEnd::kTimedOut);
    EXPECT_EQ(log.WindowOf(eRole::kMessage), 0xfu);
    EXPECT_EQ(log.Window(0xf)->role, eRole::kMessage);
    EXPECT_EQ(log.ExitStatus(), 0);
    EXPECT_EQ(log.GamePid(), 42);
}

// A window a pixel of the game's off its place, or a burst that starts away
// from its speaker, is judged out of place, saying where it lay.
TEST(Placement, AWindowOffItsPlaceIsSeen) {
    struct tCase {
        const char* sWhat;
        std::vector<const char*> lines;
        std::string (*judge)(const GameLog&);
        const char* sSaid;
    };
    const auto burst1 = [](const GameLog& log) { return judge::BurstAtSpeaker(log, 1); };
    // A speaker at x 100 answered, its burst's first particles at x 605.
    const std::vector<const char*> kFarBurst = {"1.0 map 0xc 100 700 8 18 1 LEFT",
                                                "1.0 map 0xd 108 701 30 15 1 CENTER",
                                                "1.0 map 0xe 138 700 7 18 1 RIGHT",
                                                "2.0 unmap 0xd",
                                                "2.0 unmap 0xc",
                                                "2.0 unmap 0xe",
                                                "2.0 shape 0xb 2100 -1 -1 1 1 1",
                                                "2.1 map 0xf 0 0 1280 770 1 Form2",
                                                "2.1 shape 0xf 2100 600 740 10 10 1"};
    const tCase cases[] = {
        {"strip a pixel above the taskbar",
         {"0.2 map 0xb 0 736 1280 33 1 VPQ"},
         judge::StripOnTaskbar,
         "the strip lies at 1280x33+0+736"},
        {"strip narrower than the stage",
         {"0.2 map 0xb 0 737 1279 33 1 VPQ"},
         judge::StripOnTaskbar,
         "the strip lies at 1279x33+0+737"},
        {"box two pixels off the middle",
         {"0.1 map 0xa 587 670 110 47 0 VPQ"},
         judge::BoxCentred,
         "the answer box lies at 110x47+587+670"},
        {"box higher than its picture",
         {"0.1 map 0xa 585 670 110 48 0 VPQ"},
         judge::BoxCentred,
         "the answer box lies at 110x48+585+670"},
        {"burst starting far from its speaker", kFarBurst, burst1, "it starts at 605,745"},
        {"the same among all bursts", kFarBurst, judge::BurstsAtSpeakers,
         "burst 1: it starts at 605,745"},
        {"no burst at all",
         {},
         judge::BurstsAtSpeakers,
         "no burst of a speaker wholly on the stage"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.sWhat);
        GameLog log(kPlain);
        for (const char* line :
             {"0.1 map 0xa 585 670 110 47 0 VPQ", "0.2 map 0xb 0 737 1280 33 1 VPQ"})
            log.Add(line);
        for (const char* line : c.lines) log.Add(line);
        EXPECT_THAT(c.judge(log), testing::HasSubstr(c.sSaid));
    }
}

TEST(Placement, TheBalloonsPiecesInARow) {
    const judge::tGameSizes sizes = judge::GameSizes(kPlain);
    const tRect left{400, 700, 8, 18}, centre{408, 701, 30, 15}, right{438, 700, 7, 18};
    EXPECT_EQ(judge::BalloonInRow(left, centre, right, sizes), "");
    struct tCase {
        const char* sWhat;
        tRect left, centre, right;
    };
    const tCase cases[] = {
        {"a gap before the right end", left, centre, {439, 700, 7, 18}},
        {"the middle level with the ends", left, {408, 700, 30, 15}, right},
        {"the right end a frame behind", left, centre, {438, 701, 7, 18}},
        {"the middle piece too high", left, {408, 701, 30, 16}, right},
    };
    for (const tCase& c : cases)
        EXPECT_NE(judge::BalloonInRow(c.left, c.centre, c.right, sizes), "") << c.sWhat;
}

// A strip's outline at a scale, its figures painted from the game's walk frames
// at whole pixels of the game: each figure is (x, frame, facing, rows sunk
// into the taskbar).
struct tFigure {
    int32_t x, nFrame, nDir, nSunk = 0;
};
std::vector<tRect> StripOutline(const std::vector<tFigure>& figures, int32_t nScale) {
    std::vector<tRect> rects;
    for (const tFigure& f : figures) {
        const tShapeArt& art = kShapeArt[static_cast<std::size_t>(WalkShape(f.nFrame, f.nDir))];
        const int32_t nWidth = ArtWidth(art.picture);
        for (int32_t y = 0; y + f.nSunk < static_cast<int32_t>(art.picture.size()); ++y)
            for (int32_t x = 0; x < nWidth; ++x) {
                const int32_t nColumn = art.bMirrored ? nWidth - 1 - x : x;
                if (IsInsidePixel(art.picture[static_cast<std::size_t>(y)]
                                             [static_cast<std::size_t>(nColumn)]))
                    rects.push_back({(f.x + x) * nScale, (y + f.nSunk) * nScale, nScale, nScale});
            }
    }
    return rects;
}

struct tHeadCase {
    const char* sWhat;
    std::vector<tFigure> figures;
    std::size_t nHeads;
};
class HeadCount : public testing::TestWithParam<int32_t> {};

TEST_P(HeadCount, CountsTheStandingFiguresAtAnyScale) {
    const int32_t s = GetParam();
    const tHeadCase cases[] = {
        {"one", {{100, 0, kFacingRight}}, 1},
        {"apart, both facings, both bobs", {{100, 0, kFacingRight}, {300, 6, kFacingLeft}}, 2},
        // Three within nine pixels: one run of ink, three heads in it.
        {"a clump of three",
         {{100, 0, kFacingRight}, {104, 3, kFacingRight}, {109, 7, kFacingRight}},
         3},
        {"a clump of both facings", {{500, 2, kFacingRight}, {503, 8, kFacingLeft}}, 2},
        {"one rising out of the taskbar", {{100, 0, kFacingRight}, {400, 4, kFacingLeft, 12}}, 1},
        {"none", {}, 0},
    };
    for (const tHeadCase& c : cases) {
        SCOPED_TRACE(c.sWhat);
        EXPECT_EQ(judge::FindHeads(StripOutline(c.figures, s), 1280 * s, s).size(), c.nHeads);
    }
}

TEST_P(HeadCount, AimsInsideAHeadAndKnowsOneCutByTheEdge) {
    const int32_t s = GetParam();
    const std::vector<tRect> outline =
        StripOutline({{-18, 0, kFacingRight}, {600, 5, kFacingLeft}}, s);
    const auto heads = judge::FindHeads(outline, 1280 * s, s);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_FALSE(heads[0].bWhole);
    EXPECT_TRUE(heads[1].bWhole);
    const bool bInside = std::any_of(outline.begin(), outline.end(), [&](const tRect& r) {
        return heads[1].x >= r.x && heads[1].x < r.x + r.width && heads[1].y >= r.y &&
               heads[1].y < r.y + r.height;
    });
    EXPECT_TRUE(bInside) << heads[1].x << "," << heads[1].y;
}

INSTANTIATE_TEST_SUITE_P(Scales, HeadCount, testing::Values(1, 2, 3));

// A click aims at the middle of one of the outline's rectangles, in root
// pixels: inside the outline at every scale, and never off the strip's window
// (the outline that hides the strip lies beyond its corner) or off the stage (a
// strip reaching past the primary monitor).
TEST_P(HeadCount, ClicksAimInsideTheOutlineInTheWindowOnTheStage) {
    const int32_t s = GetParam();
    std::vector<tRect> outline = StripOutline({{0, 0, kFacingRight}, {600, 5, kFacingLeft, 12}}, s);
    const std::size_t nFigures = outline.size();
    outline.push_back({-1, -1, 1, 1});
    const tRect stage{1280 * s, 0, 1280 * s, 800 * s};
    const auto Inside = [&](const judge::tPoint& p, const tRect& window) {
        return std::any_of(outline.begin(), outline.end() - 1, [&](const tRect& r) {
            return p.x - window.x >= r.x && p.x - window.x < r.x + r.width &&
                   p.y - window.y >= r.y && p.y - window.y < r.y + r.height;
        });
    };
    const tRect strip{stage.x, 740 * s, 1280 * s, 33 * s};
    const auto onStage = judge::FigurePoints(outline, strip, stage);
    EXPECT_EQ(onStage.size(), nFigures);
    for (const judge::tPoint& p : onStage) EXPECT_TRUE(Inside(p, strip)) << p.x << "," << p.y;
    // Moved left by 300 game pixels, the first figure lies beyond the stage.
    const tRect moved{stage.x - 300 * s, strip.y, strip.width, strip.height};
    const auto points = judge::FigurePoints(outline, moved, stage);
    EXPECT_FALSE(points.empty());
    EXPECT_LT(points.size(), nFigures);
    for (const judge::tPoint& p : points) {
        EXPECT_TRUE(Inside(p, moved));
        EXPECT_GE(p.x, stage.x);
    }
    EXPECT_TRUE(judge::FigurePoints({{-1, -1, 1, 1}}, strip, stage).empty());
}

// A strip's outline as the server reported it on a doubled desktop: two
// figures stand, one still rises (the screenshot of that moment shows them).
TEST(HeadCountRecorded, TheDoubledDesktopsStrip) {
    std::ifstream in(kFixtures + "/strip-scale2.rects");
    std::vector<tRect> rects;
    std::string sWord;
    for (tRect r; in >> sWord >> r.x >> r.y >> r.width >> r.height;) rects.push_back(r);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(judge::FindHeads(rects, 2560, 2).size(), 2u);
}

// The judge reads a log as the watch writes it: a line counts once it is whole.
TEST(LogFollower, ReadsOnlyWholeLinesAsTheyCome) {
    const std::string sPath = testing::TempDir() + "/judge_follow.log";
    std::ofstream out(sPath, std::ios::trunc);
    GameLog log(kPlain);
    judge::LogFollower follower(sPath, log);
    out << "0.1 map 0xa 585 670 110 47 0 VPQ\n0.2 map 0xb 0 737 12" << std::flush;
    follower.ReadOn();
    EXPECT_TRUE(log.Mapped(0xa));
    EXPECT_FALSE(log.Mapped(0xb));
    out << "80 33 1 VPQ\n" << std::flush;
    follower.ReadOn();
    EXPECT_EQ(log.WindowOf(eRole::kStrip), 0xbu);
    std::remove(sPath.c_str());
}

TEST(Deadline, WaitsForTheConditionAndGivesUpAtTheDeadline) {
    int nAsked = 0;
    EXPECT_TRUE(judge::WaitUntil(
        judge::tClock::now() + std::chrono::seconds(10), [&] { return ++nAsked == 3; },
        std::chrono::milliseconds(1)));
    EXPECT_EQ(nAsked, 3);
    nAsked = 0;
    EXPECT_FALSE(judge::WaitUntil(
        judge::tClock::now() + std::chrono::milliseconds(30), [&] { return ++nAsked < 0; },
        std::chrono::milliseconds(5)));
    EXPECT_GE(nAsked, 2);  // asked once more at the deadline
}

}  // namespace
