// A message box is modal, shows its text with an OK button only, no icon and the
// program's title, and returns once it is closed.
#include "contract_fixture.h"
#include "platform/process.h"

namespace {

TEST_F(ContractTest, AMessageBoxShowsItsTextWithOkOnlyAndReturnsWhenClosed) {
    probe.AnswerMessageBoxes();
    platform::MessageBox("リージョンの作成に失敗しました。");
    platform::MessageBox("Failed to create the window region.");
    EXPECT_EQ(probe.MessageBoxesSeen(),
              (std::vector<contract::SeenMessageBox>{
                  {"VPQ", "リージョンの作成に失敗しました。", 1, false},
                  {"VPQ", "Failed to create the window region.", 1, false}}));
}

}  // namespace
