// Forms and controls destroyed by their own handlers, and input for objects gone.
#include <memory>

#include "platform/clock.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/headless_fixture.h"
#include "platform/text_box.h"
#include "platform/timer.h"

namespace platform {
namespace {

using namespace headless;

// A small dialog, like the version box, that its own OK button unloads.
struct Dialog {
    Form form{FormStyle::FixedDialog};
    CommandButton ok{form};
    TextBox box{form};
    Timer first{form};
    Timer second{form};
};

class Lifetime : public HeadlessTest {
  protected:
    std::unique_ptr<Dialog> dialog = std::make_unique<Dialog>();
    int nAfter = 0;  // handlers that ran after the dialog was gone
    void SetUp() override {
        HeadlessTest::SetUp();
        dialog->form.SetCaption("バージョン");
        dialog->box.OnKeyDown = [this](int32_t, int32_t) { ++nAfter; };
        dialog->form.OnCloseRequest = [this] { ++nAfter; };
        dialog->second.OnTimer = [this] { ++nAfter; };
    }
};

TEST_F(Lifetime, AButtonMayUnloadItsOwnForm) {
    dialog->ok.OnClick = [this] { dialog.reset(); };
    QueueClick(dialog->ok);
    QueueKeyDown(dialog->box, vbKeyReturn);
    QueueCloseRequest(dialog->form);
    QueueTyping(dialog->box, "x");
    DoEvents();
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(nAfter, 0);
    EXPECT_TRUE(FormsCaptioned("バージョン").empty());
}

TEST_F(Lifetime, ATimerMayUnloadItsOwnFormAndItsSiblingTimerDoesNotFire) {
    dialog->first.OnTimer = [this] { dialog.reset(); };
    for (Timer* timer : {&dialog->first, &dialog->second}) {
        timer->SetInterval(100);
        timer->SetEnabled(true);
    }
    AdvanceClock(100);
    DoEvents();
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(nAfter, 0);
}

TEST_F(Lifetime, InputForAnObjectDestroyedBeforeTheYieldIsDropped) {
    QueueClick(dialog->ok);
    QueueKeyDown(dialog->box, vbKeyReturn);
    dialog.reset();
    Form newcomer;  // may take the old one's address; must not receive its input
    int nReceived = 0;
    newcomer.OnCloseRequest = [&] { ++nReceived; };
    DoEvents();
    EXPECT_EQ(nReceived, 0);
    EXPECT_EQ(nAfter, 0);
}

TEST_F(HeadlessTest, LiveFormsListsTheFormsThatExistOldestFirst) {
    auto first = std::make_unique<Form>();
    Form second;
    Form third;
    first.reset();
    EXPECT_EQ(LiveForms(), (std::vector<const Form*>{&second, &third}));
}

}  // namespace
}  // namespace platform
