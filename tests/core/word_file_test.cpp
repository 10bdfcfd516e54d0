// A player's word file: what it may hold, and the one line that refuses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/word_file.h"

namespace {

using Words = std::vector<std::string>;

// Both result fields are compared for each row, so a good file must leave sProblem empty and a
// refused one must leave words empty. A file whose first line is valid and whose later line is bad
// therefore has to yield no words at all, not the ones before the fault.
struct FileCase {
    const char* sWhat;
    std::string sBytes;
    Words words;           // loaded, when the file is good
    std::string sProblem;  // the refusal, when it is not
};

// U+3099, the combining sound mark: か + it is が once composed.
#define SOUND_MARK "\xE3\x82\x99"

const FileCase kFiles[] = {
    {"LF lines", "注意\n問題\n", {"注意", "問題"}, ""},
    {"a byte-order mark and CR LF", "\xEF\xBB\xBF注意\r\n問題\r\n", {"注意", "問題"}, ""},
    {"no line end after the last word", "注意\n図書館", {"注意", "図書館"}, ""},
    {"comments and empty lines",
     "# 練習用\n\n注意\n   \n  # 字下げした注釈\n問題\n",
     {"注意", "問題"},
     ""},
    {"spaces, tabs and ideographic spaces around words",
     "  注意\t\n\u3000問題\u3000 \r\n",
     {"注意", "問題"},
     ""},
    {"an eight-character word", "一二三四五六七八\n", {"一二三四五六七八"}, ""},
    {"eight characters once composed (sixteen code points)",
     "か" SOUND_MARK "き" SOUND_MARK "く" SOUND_MARK "け" SOUND_MARK "こ" SOUND_MARK "さ" SOUND_MARK
     "し" SOUND_MARK "す" SOUND_MARK "\n",
     {"がぎぐげござじず"},
     ""},
    {"a decomposed word is kept composed, as the input method types it",
     "か" SOUND_MARK "い\n",
     {"がい"},
     ""},
    {"duplicates stay", "注意\n注意\n問題\n注意\n", {"注意", "注意", "問題", "注意"}, ""},
    {"one character, and a word that is not kanji", "犬\nねこ\nVPQ\n", {"犬", "ねこ", "VPQ"}, ""},
    {"a word of nine characters",
     "注意\n\n一二三四五六七八九\n",
     {},
     "w.txt:3: \"一二三四五六七八九\" is 9 characters long; a word has at most 8"},
    {"a long line is named by its start",
     "注意\n" + std::string(40, 'x') + "\n",
     {},
     "w.txt:2: \"xxxxxxxxxxxx…\" is 40 characters long; a word has at most 8"},
    {"a space inside a word",
     "注意\r\n注意 問題\r\n",
     {},
     "w.txt:2: character 3 of the word is a space (U+0020); a word holds no spaces or "
     "control characters"},
    {"an ideographic space inside",
     "注意\u3000問題\n",
     {},
     "w.txt:1: character 3 of the word is a space (U+3000); a word holds no spaces or "
     "control characters"},
    {"a tab inside",
     "注\t意\n",
     {},
     "w.txt:1: character 2 of the word is a control character (U+0009); a word holds no "
     "spaces or control characters"},
    {"a lone CR (old Macintosh line ends)",
     "注意\r問題\r",
     {},
     "w.txt:1: character 3 of the word is a control character (U+000D); a word holds no "
     "spaces or control characters"},
    {"Shift-JIS, not UTF-8",
     "注意\n\x92\x8D\x88\xD3\n",
     {},
     "w.txt:2: is not UTF-8 (byte 0x92 at column 1); save the file as UTF-8"},
    {"a sequence cut short",
     "注意\n問\xE9\xA1\n",
     {},
     "w.txt:2: is not UTF-8 (byte 0xE9 at column 4); save the file as UTF-8"},
    {"an overlong form",
     "注意\n\xC0\xAF\n",
     {},
     "w.txt:2: is not UTF-8 (byte 0xC0 at column 1); save the file as UTF-8"},
    {"an encoded surrogate",
     "\xED\xA0\x80\n",
     {},
     "w.txt:1: is not UTF-8 (byte 0xED at column 1); save the file as UTF-8"},
    {"empty", "", {}, "w.txt: holds no word (only empty lines and # comments)"},
    {"only a byte-order mark, comments and spaces",
     "\xEF\xBB\xBF# 単語\r\n \r\n\r\n",
     {},
     "w.txt: holds no word (only empty lines and # comments)"},
    {"one byte over 1 MiB",
     std::string(kWordFileMaxBytes + 1, '\n'),
     {},
     "w.txt: is 1048577 bytes long; a word file has at most 1 MiB (1048576 bytes)"},
};

TEST(WordFile, LoadsAGoodFilesWordsAndRefusesABadOneWithItsLineAndFault) {
    for (const FileCase& c : kFiles) {
        // The name serves as the prefix of the expected messages; the bytes are passed in directly
        // and the test writes no such file.
        const tWordFile list = ParseWordFile(c.sBytes, "w.txt");
        EXPECT_EQ(list.words, c.words) << c.sWhat;
        EXPECT_EQ(list.sProblem, c.sProblem) << c.sWhat;
    }
}

TEST(WordFile, AFileOfExactlyOneMebibyteIsRead) {
    std::string sBytes(kWordFileMaxBytes, '\n');
    // 注意 is two characters of three bytes each, so with its line end it replaces exactly 7 bytes
    // and the total stays at the limit. The newlines that remain are empty lines and add no words.
    sBytes.replace(0, 7, "注意\n");
    EXPECT_EQ(ParseWordFile(sBytes, "w.txt").words, Words{"注意"});
}

// Gives each test a real folder for its files, made before the test body and deleted with its
// contents afterwards.
class WordFileOnDisk : public testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so tests of this fixture don't share files
        // or delete each other's.
        dir = std::filesystem::temp_directory_path() /
              ("vpq-words-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& sName, const std::string& sBytes) {
        const std::filesystem::path path = dir / sName;
        // Binary mode keeps CR LF and the byte-order mark exactly as given. The stream is a
        // temporary, so it is flushed and closed at the end of this statement, before the caller
        // gets the path to read.
        std::ofstream(path, std::ios::binary) << sBytes;
        return path.string();
    }
    std::filesystem::path dir;
};

TEST_F(WordFileOnDisk, ReadsTheFilesWordsAndNamesTheFileAsGiven) {
    // The path itself holds kanji, so a name outside ASCII must open too. The repeated 注意 must
    // come back twice, in file order.
    const std::string sPath = Write("三語.txt", "\xEF\xBB\xBF注意\r\n図書館\r\n注意\r\n");
    EXPECT_EQ(ReadWordFile(sPath).words, (Words{"注意", "図書館", "注意"}));
    // The refusal must begin with the full path that was passed in, not the bare file name,
    // followed by the line number as in the in-memory cases.
    EXPECT_EQ(ReadWordFile(Write("bad.txt", "注意\n\n一二三四五六七八九\n")).sProblem,
              (dir / "bad.txt").string() +
                  ":3: \"一二三四五六七八九\" is 9 characters long; a word has at most 8");
}

TEST_F(WordFileOnDisk, RefusesWhatIsNoReadableWordFile) {
    // Ten bytes over the limit, so the message must state the real size, 1048576 + 10 = 1048586,
    // and not merely the limit or one byte past it.
    const std::string sLarge = Write("large.txt", std::string(kWordFileMaxBytes + 10, '\n'));
    const std::string sMissing = (dir / "missing.txt").string();
    const std::string sDir = dir.string();
    struct Case {
        std::string sPath, sProblem;
    } cases[] = {
        {sMissing, sMissing + ": no such file"},
        {sDir, sDir + ": is a folder, not a word file"},
        {sLarge, sLarge + ": is 1048586 bytes long; a word file has at most 1 MiB (1048576 bytes)"},
    };
    for (const Case& c : cases) {
        const tWordFile list = ReadWordFile(c.sPath);
        EXPECT_TRUE(list.words.empty()) << c.sPath;
        EXPECT_EQ(list.sProblem, c.sProblem);
    }
}

TEST_F(WordFileOnDisk, RefusesAFileItMayNotRead) {
    const std::string sPath = Write("locked.txt", "注意\n");
    std::filesystem::permissions(sPath, std::filesystem::perms::none);
    // Root can open a file whatever its permission bits say, so the refusal could not occur there.
    // Opening the file first detects this, and the skip leaves the test body while TearDown still
    // removes the folder.
    if (std::ifstream(sPath).good())
        GTEST_SKIP() << "this user reads every file (root)";
    EXPECT_EQ(ReadWordFile(sPath).sProblem, sPath + ": cannot be read (Permission denied)");
}

}  // namespace
