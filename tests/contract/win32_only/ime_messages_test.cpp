// What the text box's key-down gets of the messages of the system's input method
// (IME): a key that goes to a composition is VK_PROCESSKEY, and so is an Enter
// that commits a conversion, however the IME reports it; only the next Enter is
// the game's Enter.
#include "platform/win32/system.h"

#include <ostream>
#include <vector>

#include "contract_fixture.h"
#include "platform/form.h"
#include "platform/text_box.h"
#include "platform/win32/native.h"

namespace {

struct Posted {
    UINT message;
    WPARAM wParam;
};

struct ImeCase {
    const char* sName;
    std::vector<Posted> messages;
    std::vector<int32_t> keyCodes;  // what OnKeyDown gets, in order
    friend std::ostream& operator<<(std::ostream& out, const ImeCase& c) { return out << c.sName; }
};

constexpr UINT kStart = WM_IME_STARTCOMPOSITION, kEnd = WM_IME_ENDCOMPOSITION;
constexpr UINT kDown = WM_KEYDOWN, kUp = WM_KEYUP;

class ImeMessagesTest : public ContractTest, public ::testing::WithParamInterface<ImeCase> {
  protected:
    void SetUp() override {
        ContractTest::SetUp();
        form.Move(6000, 4500, 3000, 600);
        box.Move(150, 150, 2700, 300);
        box.OnKeyDown = [this](int32_t nKeyCode, int32_t) { keys.push_back(nKeyCode); };
        ShowAndWait(form);
    }

    platform::Form form;
    platform::TextBox box{form};
    std::vector<int32_t> keys;
};

TEST_P(ImeMessagesTest, EnterThatCommitsAConversionIsNeverTheGamesEnter) {
    HWND edit = platform::win32::NativeControl(box);
    for (const Posted& posted : GetParam().messages)
        ASSERT_TRUE(::PostMessageW(edit, posted.message, posted.wParam, 0));
    // A key of its own after the case's messages marks that all of them were handled.
    ASSERT_TRUE(::PostMessageW(edit, WM_KEYDOWN, VK_F24, 0));
    ASSERT_TRUE(WaitFor([&] { return !keys.empty() && keys.back() == VK_F24; }))
        << "the posted messages were never handled";
    keys.pop_back();
    EXPECT_EQ(keys, GetParam().keyCodes);
}

INSTANTIATE_TEST_SUITE_P(
    Win32, ImeMessagesTest,
    ::testing::Values(
        ImeCase{"KeyThatGoesToTheComposition", {{kDown, VK_PROCESSKEY}}, {VK_PROCESSKEY}},
        ImeCase{"EnterWhileComposing",
                {{kStart, 0}, {kDown, VK_RETURN}, {kEnd, 0}, {kUp, VK_RETURN}},
                {VK_PROCESSKEY}},
        ImeCase{"EnterPassedOnOnceTheConversionIsCommitted",
                {{kStart, 0}, {kEnd, 0}, {kDown, VK_RETURN}, {kUp, VK_RETURN}},
                {VK_PROCESSKEY}},
        ImeCase{
            "NextEnterAfterTheCommit",
            {{kStart, 0}, {kDown, VK_PROCESSKEY}, {kEnd, 0}, {kUp, VK_RETURN}, {kDown, VK_RETURN}},
            {VK_PROCESSKEY, VK_RETURN}},
        ImeCase{"EnterWithoutAComposition", {{kDown, VK_RETURN}}, {VK_RETURN}}),
    [](const ::testing::TestParamInfo<ImeCase>& info) { return info.param.sName; });

}  // namespace
