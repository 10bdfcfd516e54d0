// The stage is the primary monitor, its taskbar edge the top of the panels lying
// on it; every desktop scale factor becomes a whole one.
#include <gtest/gtest.h>

#include "platform/x11/display_check.h"
#include "platform/x11/struts.h"

namespace {

using platform::x11::BottomStrut;
using platform::x11::Rect;

TEST(QtStage, TheWorkAreaBottomComesFromThePanelsOnThatMonitor) {
    // 1920 x 1080 beside 1280 x 800, tops aligned: the X screen is 3200 x 1080.
    const Rect big{0, 0, 1920, 1080}, small{1920, 0, 1280, 800};
    const BottomStrut bigPanel{30, 0, 1919};        // along the big one's bottom
    const BottomStrut smallPanel{310, 1920, 3199};  // 280 rows above the screen's bottom
    const struct {
        const char* sCase;
        Rect monitor;
        std::vector<BottomStrut> struts;
        int nBottom;
    } cases[] = {
        {"no panel", big, {}, 1080},
        {"its own panel", big, {bigPanel}, 1050},
        {"the other monitor's panel", big, {smallPanel}, 1080},
        {"both panels, big", big, {bigPanel, smallPanel}, 1050},
        {"both panels, small", small, {bigPanel, smallPanel}, 770},
        {"a panel over every column", small, {{30, 0, 3199}}, 800},  // below the monitor
        {"an empty strut", big, {{0, 0, 1919}}, 1080},
        {"a strut taller than the monitor", big, {{5000, 0, 1919}}, 0},
        {"the edge columns of the monitor", small, {{290, 1920, 1920}, {310, 0, 1919}}, 790},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::x11::WorkAreaBottomOf(c.monitor, 1080, c.struts), c.nBottom) << c.sCase;
}

TEST(QtStage, EveryScaleFactorIsMadeWhole) {
    const struct {
        const char* sSetting;
        const char* sWhole;
    } cases[] = {
        {"2", "2"},       {"1.25", "1"},    {"1.5", "2"},
        {"1.75", "2"},    {"0.5", "1"},     {"eDP-1=1.25;HDMI-1=2.5;", "eDP-1=1;HDMI-1=3;"},
        {"1.5;1", "2;1"}, {"auto", "auto"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::x11::WholeScaleFactors(c.sSetting), c.sWhole) << c.sSetting;
}

}  // namespace
