// The probe's hand on a real X server: a click lands where the probe looked,
// however late it comes, because the server holds every other client still
// from the look to the click. A window of another connection plays the game's
// strip: an overlay cut to a small square that selects the button.
#include <gtest/gtest.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "judge/deadline.h"
#include "platform/x11/event.h"
#include "x_probe.h"

namespace {

using namespace std::chrono_literals;

constexpr int16_t kLeft = 100, kTop = 300;
constexpr uint16_t kWidth = 200, kHeight = 40, kSquare = 20;

class ProbeClick : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(probe_.Connected()) << "no display";
        connection_ = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(connection_), 0);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t values[] = {screen->black_pixel, 1,
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, kLeft, kTop,
                          kWidth, kHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        CutTo(10);
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
        ASSERT_TRUE(
            judge::WaitUntil(judge::tClock::now() + 10s, [&] { return probe_.Viewable(window_); }));
    }
    void TearDown() override { xcb_disconnect(connection_); }

    // The window's outline becomes the square with its left edge at x.
    void CutTo(int16_t x) {
        const xcb_rectangle_t square{x, 10, kSquare, kSquare};
        xcb_shape_rectangles(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                             XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0, 1, &square);
        xcb_flush(connection_);
    }

    // The next button press the window got, in its own coordinates, or none
    // within the deadline.
    std::optional<xcb_button_press_event_t> NextPress(std::chrono::milliseconds wait) {
        std::optional<xcb_button_press_event_t> press;
        judge::WaitUntil(judge::tClock::now() + wait, [&] {
            while (const platform::x11::Event event = platform::x11::PolledEvent(connection_)) {
                if ((event->response_type & 0x7f) == XCB_BUTTON_PRESS) {
                    press = *reinterpret_cast<const xcb_button_press_event_t*>(event.get());
                    return true;
                }
            }
            return false;
        });
        return press;
    }

    xprobe::XProbe probe_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = 0;
};

TEST_F(ProbeClick, LandsOnTheWindowOnlyInsideItsOutline) {
    struct {
        int16_t x, y;  // in the window
        bool bInside;
        uint8_t nButton;
    } const cases[] = {{15, 15, true, 1}, {25, 25, true, 3}, {60, 20, false, 1}, {5, 15, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        const auto under = probe_.MovePointer(kLeft + c.x, kTop + c.y);
        ASSERT_TRUE(under.has_value()) << "no XTEST";
        EXPECT_EQ(*under == window_, c.bInside);
        probe_.Click(c.nButton);
        const auto press = NextPress(c.bInside ? 5000ms : 300ms);
        ASSERT_EQ(press.has_value(), c.bInside);
        if (press) {
            EXPECT_EQ(press->detail, c.nButton);
            EXPECT_EQ(press->event_x, c.x);
            EXPECT_EQ(press->event_y, c.y);
        }
    }
}

// The program moves its outline away the moment after the probe looked: held
// still, the server makes the move only after the click, which lands where the
// probe saw the square.
TEST_F(ProbeClick, AnOutlineChangedDuringTheHoldWaitsBehindTheClick) {
    std::optional<uint32_t> under;
    {
        const xprobe::XProbe::Hold hold(probe_);
        const auto shape = probe_.BoundingShape(window_);
        ASSERT_TRUE(shape && shape->rects.size() == 1);
        const xprobe::Rect square = shape->rects[0];
        CutTo(150);
        under = probe_.MovePointer(kLeft + square.x + 5, kTop + square.y + 5);
        probe_.Click(1);
    }
    EXPECT_EQ(under, std::optional<uint32_t>(window_));
    const auto press = NextPress(5000ms);
    ASSERT_TRUE(press.has_value());
    EXPECT_EQ(press->event_x, 15);
    // Once the hold ends the move is made.
    EXPECT_TRUE(judge::WaitUntil(judge::tClock::now() + 5s, [&] {
        const auto shape = probe_.BoundingShape(window_);
        return shape && shape->rects.size() == 1 && shape->rects[0].x == 150;
    }));
}

}  // namespace
