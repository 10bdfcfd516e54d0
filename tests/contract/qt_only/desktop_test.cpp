// Checks of the desktop the Qt contract runs on, and of the tools the end-to-end
// tests take over from it.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "contract_probe.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/qt_test_view.h"

namespace {

bool WaitManaged(contract::Probe& probe, contract::WindowRef window) {
    return probe.WaitFor([&] {
        return probe.Viewable(window) && probe.Taskbar(window) != contract::TaskbarView::NotManaged;
    });
}

// The taskbar check would see a task if there were one: an ordinary window is one.
TEST(QtDesktop, AnOrdinaryWindowIsATaskOfTheTaskbar) {
    contract::Probe& probe = contract::TheProbe();
    QWidget ordinary;
    ordinary.setGeometry(100, 100, 200, 100);
    ordinary.show();
    const auto window = static_cast<contract::WindowRef>(ordinary.winId());
    ASSERT_TRUE(WaitManaged(probe, window));
    EXPECT_EQ(probe.Taskbar(window), contract::TaskbarView::Listed);
}

std::string Output(const std::string& sCommand) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(sCommand.c_str(), "r"), pclose);
    std::string sOutput;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) sOutput += buffer;
    return sOutput;
}

// The dump with the atoms of its state line in order: a window manager that
// writes the state of a window itself (mutter does, even of an overlay) may list
// them in any order.
std::string WithStatesSorted(const std::string& sDump) {
    std::istringstream lines(sDump);
    std::string sSorted;
    for (std::string sLine; std::getline(lines, sLine);) {
        if (sLine.starts_with("state ")) {
            std::istringstream words(sLine.substr(6));
            std::vector<std::string> atoms{std::istream_iterator<std::string>(words), {}};
            std::sort(atoms.begin(), atoms.end());
            sLine = "state";
            for (const std::string& sAtom : atoms) sLine += " " + sAtom;
        }
        sSorted += sLine + "\n";
    }
    return sSorted;
}

TEST(QtDesktop, ShapeDumpPrintsWhatTheServerHolds) {
    contract::Probe& probe = contract::TheProbe();
    platform::Form form;
    form.Move(1500, 3000, 600, 450);  // 40 x 30 pixels at (100, 200)
    platform::Region outline = platform::CreateRectRgnIndirect({0, 0, 10, 5});
    platform::CombineRgn(outline, outline, platform::CreateRectRgnIndirect({20, 10, 40, 30}),
                         platform::RGN_OR);
    ASSERT_NE(platform::SetWindowRgn(form, std::move(outline), true), 0);
    form.Show();
    ASSERT_TRUE(probe.WaitFor([&] { return probe.Viewable(probe.WindowOf(form)); }));

    const std::string sDump = Output(std::string(VPQ_SHAPE_DUMP) + " " +
                                     std::to_string(platform::qt::NativeWindowId(form)));
    EXPECT_EQ(WithStatesSorted(sDump),
              "geometry 100 200 40 30\n"
              "viewable 1\n"
              "state _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_SKIP_TASKBAR\n"
              "shaped 1\n"
              "rect 0 0 10 5\n"
              "rect 20 10 20 20\n");
}

}  // namespace
