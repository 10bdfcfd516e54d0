// The word list and the pick of a word.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/mod_Talk.h"
#include "platform/headless/test_view.h"

namespace headless = platform::headless;

TEST(WordList, HoldsFourHundredSixtyWordsOfWhichFourHundredFortyEightDiffer) {
    const std::u32string_view sList = WordList();
    // The list has no separators: 460 words of two characters each make 920.
    ASSERT_EQ(sList.size(), 920u);
    std::map<std::u32string, int> counts;
    for (std::size_t k = 0; k < sList.size() / 2; ++k) {
        ++counts[std::u32string(sList.substr(2 * k, 2))];
    }
    // 注意 appears three times and the ten words below twice each, which is 2 + 10 = 12 repeats, and
    // 460 - 12 = 448. Together these checks leave no room for another repeated word.
    EXPECT_EQ(counts.size(), 448u);
    EXPECT_EQ(counts[U"注意"], 3);
    for (const char32_t* sTwice : {U"環境", U"接続", U"問題", U"時間", U"変換", U"課題", U"責任",
                                   U"交渉", U"机上", U"専門"}) {
        EXPECT_EQ(counts[sTwice], 2) << "a word listed twice";
    }
    EXPECT_EQ(sList.substr(0, 4), U"相性空巣");
    EXPECT_EQ(sList.substr(916), U"連絡首都");
}

TEST(PickWord, ReturnsTheWordAtTheDrawnPositionNeverAStraddlingPair) {
    struct Case {
        float r;
        std::string sWord;
    };
    // k = floor(r x 460); word k is characters 2k and 2k + 1.
    const Case cases[] = {
        {0.0f, "相性"},
        {0.5f, "総務"},  // k 230: the eleventh word of row 12
        {0.99999994f, "首都"},
    };
    // The last draw is the largest float below 1, so its product must floor to 459, the last word,
    // and not to 460, past the end.
    for (const Case& c : cases) {
        headless::Reset();
        headless::ScriptRandom({c.r});
        const int64_t nSeedsBefore = headless::RandomizeCount();
        EXPECT_EQ(PickWord(), c.sWord) << "r = " << c.r;
        EXPECT_EQ(headless::RandomizeCount(), nSeedsBefore + 1) << "re-seeded before the draw";
    }
}

TEST(PickWord, EveryDrawIsOneWholeWordOfTheList) {
    headless::Reset();
    std::set<std::string> words;
    const std::u32string_view sList = WordList();
    for (int nDraw = 0; nDraw < 2000; ++nDraw) {
        words.insert(PickWord());
    }
    // Each result must be an aligned pair of the list.
    std::set<std::string> aligned;
    for (std::size_t k = 0; k < 460; ++k) {
        headless::Reset();
        // Aims at the middle of position k, so float rounding cannot tip the floor to a neighbour:
        // k = 0 gives 0.5 after scaling.
        headless::ScriptRandom({static_cast<float>((k + 0.5) / 460.0)});
        aligned.insert(PickWord());
    }
    EXPECT_EQ(aligned.size(), 448u);
    // A pick that started on an odd character, such as 性空 from 相性空巣, would be missing from the
    // aligned set unless it happened to equal a listed word.
    for (const std::string& sWord : words) {
        EXPECT_TRUE(aligned.count(sWord)) << sWord;
    }
    EXPECT_GT(words.size(), 300u) << "draws spread over the list";
}
