// What a headless form records: the screen, places in twips and pixels, text and
// its metrics, dialogs, focus, the length cap of a text box and popup menus.
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/form.h"
#include "platform/headless_fixture.h"
#include "platform/menu.h"
#include "platform/text_box.h"

namespace platform {
namespace {

using namespace headless;

TEST_F(HeadlessTest, MetricsGiveTheWorkAreaBottomEvenUnderATopPanel) {
    struct Case {
        const char* name;
        ScreenSetup setup;
        int32_t nWorkAreaBottom;
        int32_t nCaption;
    };
    const Case cases[] = {
        {"default", {}, 738, 19},
        {"top panel", {.nWorkAreaTopPx = 28}, 738, 19},
        {"tall taskbar",
         {.nHeightPx = 1080, .nWorkAreaBottomPx = 1032, .nCaptionPx = 23},
         1032,
         23},
        {"no caption told", {.nCaptionPx = 0}, 738, 19},
    };
    for (const Case& c : cases) {
        SetScreen(c.setup);
        EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN) + GetSystemMetrics(SM_CYCAPTION),
                  c.nWorkAreaBottom)
            << c.name;
        EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), c.nCaption) << c.name;
    }
    Reset();
    EXPECT_EQ(ScreenWidth(), 1024 * 15);
    EXPECT_EQ(ScreenHeight(), 768 * 15);
    EXPECT_EQ(TwipsPerPixelX(), 15);
    EXPECT_EQ(GetSystemMetrics(0), 0);
}

TEST_F(HeadlessTest, PlacesRoundToWholeTwipsAndPixelsTiesToEven) {
    SetScreen({.nTwipsPerPixel = 2});  // so that whole twips can fall on half pixels
    Form form;
    form.Move(4.5, 5.5, 7, 9);  // twips ties: 4, 6
    const FormState state = Inspect(form);
    EXPECT_EQ(state.nLeft, 4);
    EXPECT_EQ(state.nTop, 6);
    EXPECT_EQ(state.nWidthPx, 4);   // 3.5 px
    EXPECT_EQ(state.nHeightPx, 4);  // 4.5 px
    EXPECT_EQ(state.nLeftPx, 2);
    EXPECT_EQ(state.nTopPx, 3);
    EXPECT_TRUE(state.bSkipTaskbar);
    EXPECT_TRUE(state.bSkipPager);
}

TEST_F(HeadlessTest, AFixedDialogIsCentredWhenFirstShownOnly) {
    Form dialog(FormStyle::FixedDialog);
    dialog.Move(0, 0, 4000, 3001);
    dialog.Show();
    EXPECT_EQ(dialog.Left(), (15360 - 4000) / 2);
    EXPECT_EQ(dialog.Top(), 4260);  // 4259.5, to even

    dialog.Move(100, 200);
    dialog.Hide();
    dialog.Show();
    EXPECT_EQ(dialog.Left(), 100);
    EXPECT_EQ(Inspect(dialog).nShowCount, 2);

    Form plain;
    plain.Move(10, 20, 4000, 3000);
    plain.Show();
    EXPECT_EQ(plain.Left(), 10);
}

TEST_F(HeadlessTest, TextWidthIsOneEmPerFullWidthCharacterAndHalfForOthers) {
    struct Case {
        const char* sText;
        double nSize;
        double nWidth;
    };
    const Case cases[] = {
        {"", 9, 0},
        {"Ver 1.0", 10, 7 * 100},
        {"日本", 9, 2 * 180},
        {"ゾンビ", 12, 3 * 240},
        {"ＡA", 10, 200 + 100},           // full-width form, then ASCII
        {"éü", 10, 2 * 100},              // two-byte UTF-8, below U+1100
        {"\u10FF\u1100", 10, 100 + 200},  // either side of the boundary
        {"\U0001F600", 10, 200},          // four-byte UTF-8
    };
    Form form;
    for (const Case& c : cases) {
        form.SetFont({.nSize = c.nSize});
        EXPECT_EQ(form.TextWidth(c.sText), c.nWidth) << c.sText;
    }
}

TEST_F(HeadlessTest, PrintRecordsEachLineAndClsStartsAgain) {
    Form form;
    form.SetFont({.sName = "ＭＳ Ｐ明朝", .nSize = 9});
    form.SetForeColor(RGB(0, 0, 255));
    form.SetCurrentX(120);
    form.SetCurrentY(30);
    form.Print("一");
    form.Print("二");
    std::vector<PrintedText> printed = Inspect(form).printed;
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].nX, 120);
    EXPECT_EQ(printed[0].nY, 30);
    EXPECT_EQ(printed[0].font.sName, "ＭＳ Ｐ明朝");
    EXPECT_EQ(printed[0].nColor, RGB(0, 0, 255));
    EXPECT_EQ(printed[1].nX, 0);         // a new line starts at the left
    EXPECT_EQ(printed[1].nY, 30 + 216);  // 9 pt x 20 x 1.2
    EXPECT_EQ(printed[1].sText, "二");

    form.Cls();
    form.Print("三");
    printed = Inspect(form).printed;
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].nY, 0);
}

TEST_F(HeadlessTest, OnlyOneTextBoxHoldsTheFocus) {
    Form form;
    TextBox first(form);
    {
        TextBox second(form);
        first.SetFocus();
        second.SetFocus();
        EXPECT_FALSE(first.HasFocus());
        EXPECT_TRUE(Inspect(second).bFocus);
    }
    EXPECT_FALSE(first.HasFocus());  // the focus left with the destroyed box
    first.SetFocus();
    EXPECT_TRUE(first.HasFocus());
}

// Counted in UTF-16 units as the real systems count them, cut at whole characters.
TEST_F(HeadlessTest, TypingStopsAtTheLengthCap) {
    struct Case {
        int32_t nMaxLength;
        const char* sTyped;
        const char* sKept;
        const char* sThenKept;  // after one more "x"
    };
    const Case cases[] = {
        {0, "注意注意", "注意注意", "注意注意x"},  // no cap
        {3, "注意注意", "注意注", "注意注"},
        {3, "a\U0002000Bbc", "a\U0002000B", "a\U0002000B"},  // beyond the plane: two units
        {2, "a\U0002000Bb", "a", "ax"},                      // half a character never goes in
    };
    for (const Case& c : cases) {
        Form form;
        TextBox box(form);
        box.SetMaxLength(c.nMaxLength);
        QueueTyping(box, c.sTyped);
        platform::DoEvents();
        EXPECT_EQ(box.Text(), c.sKept) << c.nMaxLength << " " << c.sTyped;
        QueueTyping(box, "x");
        platform::DoEvents();
        EXPECT_EQ(box.Text(), c.sThenKept) << c.nMaxLength << " " << c.sTyped;
    }
}

TEST_F(HeadlessTest, PopupMenuClicksTheQueuedChoiceBeforeReturning) {
    Form form;
    MenuItem root(form, "menu");
    MenuItem level(root, "難易度");
    MenuItem easy(level, "簡単");
    MenuItem separator(root, "-");
    MenuItem end(root, "終了");
    std::vector<const char*> clicked;
    easy.OnClick = [&] { clicked.push_back("easy"); };
    end.OnClick = [&] { clicked.push_back("end"); };
    level.OnClick = [&] { clicked.push_back("submenu"); };

    QueueMenuChoice(&easy);
    QueueMenuChoice(nullptr);
    QueueMenuChoice(&level);  // opens a submenu: no choice
    QueueMenuChoice(&end);
    for (int i = 0; i < 5; ++i) form.PopupMenu(root);  // the fifth finds none queued
    EXPECT_EQ(clicked, (std::vector<const char*>{"easy", "end"}));
    EXPECT_EQ(PopupMenuCount(), 5);
}

}  // namespace
}  // namespace platform
