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
