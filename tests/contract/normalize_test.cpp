// Normalisation to NFC is the system's, and every system gives the same text:
// composition, the order of combining marks, singletons and the exclusions.
#include <gtest/gtest.h>

#include <string>

#include "platform/normalize.h"

namespace {

TEST(Normalize, GivesEverySystemsNfcOfTheSameText) {
    struct Case {
        const char* sWhat;
        std::u32string sIn, sNfc;
    };
    const Case cases[] = {
        {"kana and a combining sound mark compose", U"\u304B\u3099\u3044", U"\u304C\u3044"},
        {"already composed text stays", U"注意が図書館", U"注意が図書館"},
        {"a CJK compatibility ideograph becomes its unified one", U"\uF900", U"\u8C48"},
        {"Hangul jamo compose by rule", U"\u1112\u1161\u11AB", U"\uD55C"},
        {"a letter and a ring compose", U"A\u030A", U"\u00C5"},
        {"the ohm sign is the letter omega", U"\u2126", U"\u03A9"},
        {"combining marks are put in their canonical order", U"q\u0307\u0323", U"q\u0323\u0307"},
        {"an excluded composition stays decomposed", U"\u0958", U"\u0915\u093C"},
        {"beyond the first plane, as a surrogate pair", U"\U0001D15E", U"\U0001D157\U0001D165"},
        {"empty", U"", U""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(platform::ToNfc(c.sIn) == c.sNfc) << c.sWhat;
    }
}

}  // namespace
