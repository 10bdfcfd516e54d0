// The fixture every contract case starts from, and what many of them share.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "contract_probe.h"
#include "platform/clock.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/region.h"

// A dialog like the version box, with its default OK button, not yet shown.
struct DefaultButtonDialog {
    platform::Form form{platform::FormStyle::FixedDialog};
    platform::CommandButton ok{form};
    DefaultButtonDialog() {
        form.Move(0, 0, 3945, 1125);
        ok.Move(3075, 120, 795, 345);
        ok.SetCaption("OK");
        ok.SetDefault(true);
    }
};

class ContractTest : public ::testing::Test {
  protected:
    void SetUp() override { probe.SetUpDesktop(); }
    void TearDown() override { probe.EndAnotherProgram(); }

    // Yields until the condition holds; handlers see bInYield set meanwhile.
    bool WaitFor(const std::function<bool()>& condition, int nDeadlineMs = 10000) {
        bInYield = true;
        const bool bHeld = probe.WaitFor(condition, nDeadlineMs);
        bInYield = false;
        return bHeld;
    }

    // Shows the form and waits until the window manager has it on the screen and
    // the program has read all the window manager said about it: on a loaded
    // desktop its word on the showing may otherwise still be on its way while the
    // case goes on, and arrive in the middle of the next step.
    void ShowAndWait(platform::Form& form) {
        form.Show();
        const contract::WindowRef window = probe.WindowOf(form);
        ASSERT_TRUE(WaitFor([&] {
            return probe.Viewable(window) &&
                   probe.Taskbar(window) != contract::TaskbarView::NotManaged;
        })) << "the form never came on the screen";
        probe.SyncWithWindowManager();
        WaitFor([] { return true; });  // one yield: what the window manager sent is read
    }

    // In a game the player's last input comes shortly before a window of the
    // game's takes the keyboard. Without it, the last input the program read
    // would be the previous case's keys: the new form's claim to the focus
    // would then carry a time older than the focus change that came when that
    // case's form went, and the desktop (Wine's, under openbox) keeps the focus
    // where that change put it.
    void PlayerClicksAFigure() {
        platform::Form figure;
        figure.Move(1500, 1500, 600, 600);
        ShowAndWait(figure);
        bool bClicked = false;
        figure.OnMouseDown = [&](int32_t, int32_t, double, double) { bClicked = true; };
        probe.MouseDown(figure, platform::vbLeftButton, 300, 300);
        ASSERT_TRUE(WaitFor([&] { return bClicked; })) << "the click never arrived";
    }

    // What the game places in its own pixels, as the screen shows it at the
    // desktop's scale: every game pixel is that many device pixels wide and high.
    int32_t OnScreen(int32_t nGamePixels) { return nGamePixels * probe.DesktopScale(); }
    contract::PixelRect OnScreen(const contract::PixelRect& r) {
        return {OnScreen(r.x), OnScreen(r.y), OnScreen(r.width), OnScreen(r.height)};
    }
    // Each rectangle grown by the whole factor: a y-x banded list stays banded, as
    // every gap between bands and boxes grows with them.
    std::vector<platform::RECT> OnScreen(const std::vector<platform::RECT>& rects) {
        std::vector<platform::RECT> device;
        for (const platform::RECT& r : rects)
            device.push_back(
                {OnScreen(r.left), OnScreen(r.top), OnScreen(r.right), OnScreen(r.bottom)});
        return device;
    }

    contract::Probe& probe = contract::TheProbe();
    bool bInYield = false;  // true only while WaitFor yields
};

// A region block in the system's byte layout, from its rectangles.
inline std::vector<uint8_t> RegionBlock(const std::vector<platform::RECT>& rects) {
    platform::RGNDATAHEADER header{};
    header.dwSize = sizeof header;
    header.iType = platform::RDH_RECTANGLES;
    header.nCount = static_cast<uint32_t>(rects.size());
    header.nRgnSize = static_cast<uint32_t>(rects.size() * sizeof(platform::RECT));
    std::vector<uint8_t> bytes(sizeof header + header.nRgnSize);
    std::memcpy(bytes.data(), &header, sizeof header);
    if (!rects.empty())
        std::memcpy(bytes.data() + sizeof header, rects.data(), header.nRgnSize);
    return bytes;
}

// The union of the rectangles, as the game builds an outline square by square.
inline platform::Region UnionOf(std::initializer_list<platform::RECT> rects) {
    platform::Region region;
    for (const platform::RECT& r : rects)
        platform::CombineRgn(region, region, platform::CreateRectRgnIndirect(r), platform::RGN_OR);
    return region;
}
