// A form or control destroyed from inside its own handler goes at once and
// safely; the window leaves the screen with no further yield.
#include <memory>

#include "contract_fixture.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"

namespace {

struct Dialog {
    platform::Form form{platform::FormStyle::Borderless};
    platform::Label label{form};
    platform::CommandButton ok{form};
};

TEST_F(ContractTest, AFormUnloadedByItsOwnButtonVanishesAtOnce) {
    auto dialog = std::make_unique<Dialog>();
    dialog->form.Move(4500, 4500, 3000, 1500);
    dialog->label.Move(150, 150, 1500, 300);
    dialog->label.SetCaption("Version 1.0.0");
    dialog->ok.Move(1500, 750, 1200, 450);
    dialog->ok.SetCaption("OK");
    bool bClickedInYield = false;
    dialog->ok.OnClick = [&] {
        bClickedInYield = bInYield;
        dialog.reset();  // the button, its form and this handler's owner go
    };
    ShowAndWait(dialog->form);
    const contract::WindowRef window = probe.WindowOf(dialog->form);

    probe.Click(dialog->form, dialog->ok, 2100, 975);  // the button's middle
    ASSERT_TRUE(WaitFor([&] { return dialog == nullptr; })) << "the click never arrived";
    EXPECT_TRUE(bClickedInYield);
    EXPECT_TRUE(probe.WaitWithoutYield([&] { return !probe.Viewable(window); }))
        << "the unloaded form stayed on the screen until the next yield";
    // Whatever the toolkit deferred is finished at later yields without harm.
    WaitFor([] { return false; }, 50);
    EXPECT_FALSE(probe.Viewable(window));
}

}  // namespace

TEST_F(ContractTest, TheCloseBoxAsksTheFormWhichMayUnloadItself) {
    auto dialog = std::make_unique<platform::Form>(platform::FormStyle::FixedDialog);
    dialog->SetCaption("バージョン情報");
    dialog->Move(0, 0, 3945, 1125);
    bool bAskedInYield = false;
    dialog->OnCloseRequest = [&] {
        bAskedInYield = bInYield;
        dialog.reset();
    };
    ShowAndWait(*dialog);
    const contract::WindowRef window = probe.WindowOf(*dialog);

    probe.RequestClose(*dialog);
    platform::Sleep(100);
    EXPECT_NE(dialog, nullptr) << "the close request was handled while the program slept";
    ASSERT_TRUE(WaitFor([&] { return dialog == nullptr; })) << "the close request never arrived";
    EXPECT_TRUE(bAskedInYield);
    EXPECT_TRUE(probe.WaitWithoutYield([&] { return !probe.Viewable(window); }));
}

namespace {

// The version box as the menu opens it: a fixed dialog with its OK button.
struct VersionLikeBox {
    platform::Form form{platform::FormStyle::FixedDialog};
    platform::CommandButton ok{form};
    VersionLikeBox() {
        form.SetCaption("バージョン情報");
        form.Move(0, 0, 3945, 1125);
        ok.Move(3075, 120, 795, 345);
        ok.SetCaption("OK");
    }
};

}  // namespace

// Opened again while another window covers it, the box comes to the front and
// takes the keyboard; it stays the same single box, shown once.
TEST_F(ContractTest, ShowingAShownDialogBringsItToTheFrontWithTheKeyboard) {
    VersionLikeBox box;
    VersionLikeBox cover;  // same size and centred too: it hides the box entirely
    ShowAndWait(box.form);
    ShowAndWait(cover.form);
    const contract::WindowRef boxWindow = probe.WindowOf(box.form);
    const contract::WindowRef coverWindow = probe.WindowOf(cover.form);
    ASSERT_TRUE(WaitFor([&] { return probe.Above(coverWindow, boxWindow); }))
        << "the second box did not cover the first";
    ASSERT_TRUE(WaitFor([&] { return probe.HasKeyboard(coverWindow); }))
        << "the second box did not take the keyboard";

    box.form.Show();
    EXPECT_TRUE(WaitFor([&] { return probe.Above(boxWindow, coverWindow); }))
        << "the box stayed under the other window";
    EXPECT_TRUE(WaitFor([&] { return probe.HasKeyboard(boxWindow); }))
        << "the box did not get the keyboard";
    EXPECT_EQ(box.form.ShowCount(), 1);
}
