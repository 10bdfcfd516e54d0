// What the input method learns of the text box and what the box shows of a
// composition: the area the input method is told is the field where the X server
// has it, reaching down to the taskbar, however wrong Qt's idea of the window's
// place; a composition is underlined inside the field's few pixel rows.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCharFormat>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contract_fixture.h"
#include "platform/form.h"
#include "platform/qt_test_view.h"
#include "platform/text_box.h"
#include "platform/x11/reply.h"
#include "x_probe.h"

namespace {

using xcb_reply::Own;

// The answer box's geometry: 110 x 47 pixels, its 81 x 13 field 18, 12 pixels in.
class AnswerFieldTest : public ContractTest {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        form.Move(8775, 10050, 1650, 705);  // at (585, 670)
        box.Move(270, 180, 1215, 195);
        box.SetFont({.sName = "ＭＳ Ｐゴシック", .nSize = 9.75});
        ShowAndWait(form);
        box.SetFocus();
        ASSERT_TRUE(WaitFor([&] { return box.HasFocus() && probe.HoldsKeyboardFocus(form, box); }))
            << "the text box never got the focus";
        edit = platform::qt::FormWindow(form)->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
    }

    platform::Form form;
    platform::TextBox box{form};
    QLineEdit* edit = nullptr;
};

// Tells Qt a wrong place for its window, as a window manager's synthetic
// configure event with a stale position would: the X server keeps the window
// where it is, Qt believes it at (x, y).
bool TellQtAStalePlace(uint32_t window, int16_t x, int16_t y) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(c, &xcb_disconnect);
    if (xcb_connection_has_error(c))
        return false;
    auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry)
        return false;
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = window;
    event.window = window;
    event.x = x;
    event.y = y;
    event.width = geometry->width;
    event.height = geometry->height;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    return Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)) != nullptr;
}

// The area as an input method module sees it: the focus object's rectangle
// placed on the screen by Qt's own idea of the window.
QRect AreaTheInputMethodIsTold() {
    const QRect area = QGuiApplication::inputMethod()->cursorRectangle().toRect();
    QWindow* window = QGuiApplication::focusWindow();
    return window ? QRect(window->mapToGlobal(area.topLeft()), area.size()) : QRect();
}

TEST_F(AnswerFieldTest, TheInputMethodIsToldTheFieldWhereTheServerHasItDownToTheTaskbar) {
    xprobe::XProbe x;
    const uint32_t window = platform::qt::NativeWindowId(form);
    const std::optional<xprobe::Rect> real = x.RootGeometry(window);
    ASSERT_TRUE(real);
    const int nFieldLeft = real->x + 18, nFieldTop = real->y + 12;
    const struct {
        const char* sWhen;
        std::optional<QPoint> stale;  // what Qt is made to believe
    } cases[] = {{"as placed", std::nullopt},
                 {"Qt believes the window at the frame's inside", QPoint(0, 0)},
                 {"Qt believes another place", QPoint(300, 100)}};
    for (const auto& when : cases) {
        SCOPED_TRACE(when.sWhen);
        if (when.stale) {
            ASSERT_TRUE(TellQtAStalePlace(window, static_cast<int16_t>(when.stale->x()),
                                          static_cast<int16_t>(when.stale->y())));
            QWindow* handle = platform::qt::FormWindow(form)->windowHandle();
            ASSERT_TRUE(WaitFor([&] { return handle->geometry().topLeft() == *when.stale; }));
            box.SetFocus();  // the game gives the focus back at every balloon
        }
        edit->setText("東京");
        const QRect area = AreaTheInputMethodIsTold();
        EXPECT_EQ(area.top(), nFieldTop);
        EXPECT_EQ(area.bottom() + 1, probe.WorkAreaBottom());
        // The caret stands right of the two kanji, inside the field.
        EXPECT_GT(area.center().x(), nFieldLeft + 20);
        EXPECT_LT(area.center().x(), nFieldLeft + 81);
    }
}

// The requests Qt's connection sent while `work` ran (a no-operation marks each end).
int RequestsDuring(const std::function<void()>& work) {
    xcb_connection_t* c = platform::qt::XConnection();
    const unsigned nBefore = xcb_no_operation(c).sequence;
    work();
    return static_cast<int>(xcb_no_operation(c).sequence - nBefore) - 1;
}

// The input method asks for the area at every key: the answer is kept, and asked
// of the server again only once the window has moved.
TEST_F(AnswerFieldTest, TheInputMethodsQuestionsCostNoRoundTripUntilTheWindowMoves) {
    xprobe::XProbe x;
    const uint32_t window = platform::qt::NativeWindowId(form);
    edit->setText("東京");
    AreaTheInputMethodIsTold();
    EXPECT_EQ(RequestsDuring([] {
                  for (int i = 0; i < 5; ++i) AreaTheInputMethodIsTold();
              }),
              0);

    const std::optional<xprobe::Rect> before = x.RootGeometry(window);
    ASSERT_TRUE(before);
    form.Move(4500, 6000);  // to (300, 400)
    ASSERT_TRUE(WaitFor([&] {
        const std::optional<xprobe::Rect> now = x.RootGeometry(window);
        return now && now->y != before->y &&
               platform::qt::FormWindow(form)->windowHandle()->geometry().topLeft() !=
                   QPoint(585, 670);
    }));
    const std::optional<xprobe::Rect> moved = x.RootGeometry(window);
    ASSERT_TRUE(moved);
    EXPECT_EQ(AreaTheInputMethodIsTold().top(), moved->y + 12) << "the old place is kept";
}

struct Composition {
    const char* sCase;
    int nCursor;                               // the input method's cursor in the preedit
    std::vector<std::pair<int, int>> formats;  // underlined (start, length)
    int nRuns;                                 // underline runs expected on the last row
};

class PreeditTest : public AnswerFieldTest, public ::testing::WithParamInterface<Composition> {};

// Columns of the image with dark pixels in rows [top, bottom).
std::vector<bool> InkColumns(const QImage& image, int top, int bottom) {
    std::vector<bool> ink(static_cast<size_t>(image.width()), false);
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink[static_cast<size_t>(x)] = true;
    return ink;
}

// The runs of ink along the field's last row, [first, last].
std::vector<std::pair<int, int>> Underlines(const QImage& image) {
    const std::vector<bool> row = InkColumns(image, image.height() - 1, image.height());
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
        if (!row[static_cast<size_t>(x)])
            continue;
        if (runs.empty() || runs.back().second != x - 1)
            runs.emplace_back(x, x);
        else
            runs.back().second = x;
    }
    return runs;
}

// Counts the field's repaints.
class PaintCounter : public QObject {
  public:
    int nPaints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++nPaints;
        return QObject::eventFilter(watched, event);
    }
};

// The caret blinks after the focus and after a key, then stays lit: a box left
// alone is not repainted at all.
TEST_F(AnswerFieldTest, TheCaretBlinksWhileThePlayerTypesThenStaysLit) {
    PaintCounter counter;
    edit->installEventFilter(&counter);
    const auto BlinksAgain = [&] {
        const int nBefore = counter.nPaints;
        return WaitFor([&] { return counter.nPaints >= nBefore + 2; }, 2500);
    };
    EXPECT_TRUE(BlinksAgain()) << "the caret does not blink after the focus";

    // Settled once a whole blink (two half periods) passes without a repaint.
    QElapsedTimer since;
    since.start();
    bool bSettled = false;
    while (!bSettled && since.elapsed() < platform::qt::CaretBlinksForMs() + 5000) {
        const int nBefore = counter.nPaints;
        bSettled = !WaitFor([&] { return counter.nPaints != nBefore; }, 1200);
    }
    ASSERT_TRUE(bSettled) << "the caret blinks on after " << since.elapsed() << " ms alone";
    EXPECT_GE(since.elapsed(), platform::qt::CaretBlinksForMs() - 3000)
        << "the caret stopped blinking too soon";
    const QImage field = edit->grab().toImage();
    const int nCaretX =
        edit->QLineEdit::inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    bool bCaretInk = false;
    for (int x = std::max(nCaretX - 1, 0); x <= nCaretX + 1 && x < field.width(); ++x)
        bCaretInk = bCaretInk || InkColumns(field, 2, field.height() - 2)[static_cast<size_t>(x)];
    EXPECT_TRUE(bCaretInk) << "the settled caret is not shown";

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QGuiApplication::sendEvent(edit, &key);
    EXPECT_EQ(edit->text(), "a");
    EXPECT_TRUE(BlinksAgain()) << "a key does not wake the caret";
    edit->removeEventFilter(&counter);
}

TEST_P(PreeditTest, IsUnderlinedOnTheFieldsLastRowAndCommittedTextIsNot) {
    const Composition& composition = GetParam();
    edit->clearFocus();  // no caret to tell from the glyphs
    edit->setText("東");
    const QImage committed = edit->grab().toImage();
    ASSERT_EQ(committed.height(), 13);
    EXPECT_TRUE(Underlines(committed).empty()) << "committed text is underlined";
    const std::vector<bool> committedInk = InkColumns(committed, 0, 12);

    const QString sPreedit = QString::fromUtf8("きょうと");
    QList<QInputMethodEvent::Attribute> attributes;
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    for (auto [nStart, nLength] : composition.formats)
        attributes.append({QInputMethodEvent::TextFormat, nStart, nLength, underline});
    attributes.append({QInputMethodEvent::Cursor, composition.nCursor, 1, QVariant()});
    QInputMethodEvent event(sPreedit, attributes);
    QGuiApplication::sendEvent(edit, &event);

    // The preedit's glyphs: ink that 東 alone did not have, right of it.
    const QImage composing = edit->grab().toImage();
    const std::vector<bool> ink = InkColumns(composing, 0, 12);
    int nCommittedRight = 0, nPreeditLeft = -1, nPreeditRight = -1;
    for (int x = 0; x < static_cast<int>(ink.size()); ++x) {
        if (committedInk[static_cast<size_t>(x)] && x < 20)
            nCommittedRight = x;
    }
    for (int x = nCommittedRight + 1; x < static_cast<int>(ink.size()); ++x) {
        if (ink[static_cast<size_t>(x)]) {
            nPreeditLeft = nPreeditLeft < 0 ? x : nPreeditLeft;
            nPreeditRight = x;
        }
    }
    ASSERT_GE(nPreeditLeft, 0) << "the preedit is not drawn";

    const std::vector<std::pair<int, int>> runs = Underlines(composing);
    ASSERT_EQ(runs.size(), static_cast<size_t>(composition.nRuns));
    EXPECT_GT(runs.front().first, nCommittedRight) << "committed text is underlined";
    EXPECT_LE(runs.front().first, nPreeditLeft + 1);
    EXPECT_GE(runs.back().second, nPreeditRight - 4);
    EXPECT_LE(runs.back().second, nPreeditRight + 1);

    // Committing ends the underline.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("京都"));
    QGuiApplication::sendEvent(edit, &commit);
    EXPECT_EQ(edit->text(), QString::fromUtf8("東京都"));
    EXPECT_TRUE(Underlines(edit->grab().toImage()).empty()) << "committed text is underlined";
}

INSTANTIATE_TEST_SUITE_P(Compositions, PreeditTest,
                         ::testing::Values(Composition{"PlainCursorAtEnd", 4, {}, 1},
                                           Composition{"FormattedCursorAtStart", 0, {{0, 4}}, 1},
                                           Composition{
                                               "TwoSegmentsCursorInside", 2, {{0, 2}, {2, 2}}, 2}),
                         [](const auto& info) { return std::string(info.param.sCase); });

}  // namespace
