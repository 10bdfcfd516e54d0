// A handler that throws: its failure comes out of the yield that ran it, once the
// window system has returned, and the next yield goes on as usual.
#include <functional>
#include <stdexcept>
#include <string>

#include "contract_fixture.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/text_box.h"
#include "platform/timer.h"

namespace {

// The controls whose handlers fail. A form with a push button reads Enter as a
// dialog does, so the key is a letter.
struct Controls {
    platform::Form form;
    platform::TextBox box{form};
    platform::CommandButton button{form};
    platform::Timer timer{form};
};

struct Provocation {
    const char* sName;
    // Sets the handler on its control.
    std::function<void(Controls&, std::function<void()>)> wire;
    // Acts as the user (or the clock) once.
    std::function<void(Controls&, contract::Probe&)> provoke;
    bool bNeedsKeyboard = false;
};
void PrintTo(const Provocation& how, std::ostream* out) {
    *out << how.sName;
}

class HandlerFailureCases : public ContractTest, public ::testing::WithParamInterface<Provocation> {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        form.Move(6000, 4500, 3000, 1200);
        box.Move(150, 150, 2700, 300);
        button.Move(150, 600, 1500, 450);
        button.SetCaption("OK");
        // The case before this one clicked a form that has gone since; a
        // player's input comes before the game's window takes the keyboard.
        if (GetParam().bNeedsKeyboard)
            PlayerClicksAFigure();
        ShowAndWait(form);
        if (!GetParam().bNeedsKeyboard)
            return;
        box.SetFocus();
        ASSERT_TRUE(WaitFor([&] { return probe.HoldsKeyboardFocus(form, box); }))
            << "the window never got the keyboard";
    }

    // Yields until the handler ran; what the yield threw, or "" if nothing.
    std::string FailureOfYieldsUntil(const int& nCalls, int nWanted) {
        try {
            WaitFor([&] { return nCalls >= nWanted; });
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        return "";
    }

    Controls c;
    platform::Form& form = c.form;
    platform::TextBox& box = c.box;
    platform::CommandButton& button = c.button;
};

TEST_P(HandlerFailureCases, ComesOutOfTheYieldAndTheNextYieldGoesOn) {
    const Provocation& how = GetParam();
    int nCalls = 0;
    how.wire(c, [&] {
        if (++nCalls == 1)
            throw std::runtime_error(std::string("a broken ") + how.sName);
    });
    how.provoke(c, probe);
    EXPECT_EQ(FailureOfYieldsUntil(nCalls, 1), std::string("a broken ") + how.sName);
    EXPECT_EQ(nCalls, 1);

    // The failure was thrown once; the handler runs again at the next event.
    how.provoke(c, probe);
    EXPECT_EQ(FailureOfYieldsUntil(nCalls, 2), "");
    EXPECT_EQ(nCalls, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerFailureCases,
    ::testing::Values(
        Provocation{"timer",
                    [](Controls& t, std::function<void()> h) {
                        t.timer.OnTimer = [&t, h] {
                            t.timer.SetEnabled(false);
                            h();
                        };
                        t.timer.SetInterval(20);
                    },
                    [](Controls& t, contract::Probe&) { t.timer.SetEnabled(true); }},
        Provocation{"click",
                    [](Controls& t, std::function<void()> h) {
                        t.form.OnMouseDown = [h](int32_t, int32_t, double, double) { h(); };
                    },
                    [](Controls& t, contract::Probe& probe) {
                        probe.MouseDown(t.form, platform::vbLeftButton, 2400, 900);
                    }},
        Provocation{
            "button", [](Controls& t, std::function<void()> h) { t.button.OnClick = h; },
            [](Controls& t, contract::Probe& probe) { probe.Click(t.form, t.button, 900, 825); }},
        Provocation{"key",
                    [](Controls& t, std::function<void()> h) {
                        t.box.OnKeyDown = [h](int32_t nKeyCode, int32_t) {
                            if (nKeyCode == 'A')
                                h();
                        };
                    },
                    [](Controls& t, contract::Probe& probe) {
                        probe.PressKey(t.box, {"a", 'A', 0});
                    },
                    true}),
    [](const ::testing::TestParamInfo<Provocation>& info) {
        return std::string(info.param.sName);
    });

}  // namespace
