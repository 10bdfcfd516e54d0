// No form of the program is a task of the taskbar or a window of the pager.
#include "contract_fixture.h"
#include "platform/form.h"

namespace {

class TaskbarTest : public ContractTest,
                    public ::testing::WithParamInterface<platform::FormStyle> {};

TEST_P(TaskbarTest, EveryShowingOfAFormStaysOutOfTaskbarAndPager) {
    platform::Form form(GetParam());
    form.SetCaption("VPQ");
    form.Move(3000, 3000, 3000, 1500);
    const contract::WindowRef window = probe.WindowOf(form);
    // Once more after a hide: the window manager forgets a hidden window's state.
    for (int nShowing = 1; nShowing <= 2; ++nShowing) {
        ShowAndWait(form);
        probe.SyncWithWindowManager();
        // An overlay (Wine shows a window it did not activate as one) is beyond the
        // window manager, so in no taskbar or pager; a managed window must say so.
        const contract::TaskbarView view = probe.Taskbar(window);
        if (view != contract::TaskbarView::Overlay) {
            EXPECT_EQ(view, contract::TaskbarView::Skipped) << "showing " << nShowing;
            EXPECT_TRUE(probe.SkipsTaskbar(window));
            EXPECT_TRUE(probe.SkipsPager(window));
        }
        form.Hide();
        // Shown again only once the window manager has let the window go, as a
        // player opens a window again: mapped before then, it may keep the states
        // of its last mapping, or lose some of those given to the new one.
        EXPECT_TRUE(WaitFor([&] {
            return !probe.Viewable(window) &&
                   probe.Taskbar(window) == contract::TaskbarView::NotManaged;
        }));
        probe.SyncWithWindowManager();
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, TaskbarTest,
                         ::testing::Values(platform::FormStyle::Borderless,
                                           platform::FormStyle::FixedDialog),
                         [](const auto& info) {
                             return info.param == platform::FormStyle::Borderless ? "Borderless"
                                                                                  : "FixedDialog";
                         });

}  // namespace
