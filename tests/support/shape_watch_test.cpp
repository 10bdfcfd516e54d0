// The shape watch on a real X server: a window cut to an outline before the
// watch could select its shape events still has that outline reported, once,
// and what changes later is reported as it comes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "judge/deadline.h"

namespace {

using namespace std::chrono_literals;

struct tOutline {
    int x, y;
    unsigned width, height;
    bool operator==(const tOutline&) const = default;
};

// vpq_shape_watch as a child process, its lines read as they come.
class WatchProcess {
  public:
    WatchProcess() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            execl(VPQ_SHAPE_WATCH, VPQ_SHAPE_WATCH, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~WatchProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            close(out_);
    }

    // Waits until a line of KIND about WINDOW came (true), or the deadline passed.
    bool WaitFor(const std::string& sKind, xcb_window_t window, std::chrono::milliseconds wait) {
        return judge::WaitUntil(judge::tClock::now() + wait, [&] {
            Read();
            for (const std::string& sLine : lines_)
                if (Is(sLine, sKind, window))
                    return true;
            return false;
        });
    }

    // The outlines reported so far for the window, in order.
    std::vector<tOutline> Outlines(xcb_window_t window) {
        Read();
        std::vector<tOutline> outlines;
        for (const std::string& sLine : lines_) {
            if (!Is(sLine, "shape", window))
                continue;
            std::istringstream in(sLine);
            std::string sTime, sKind, sWindow;
            unsigned nServerMs = 0;
            tOutline o{};
            int nShaped = 0;
            in >> sTime >> sKind >> sWindow >> nServerMs >> o.x >> o.y >> o.width >> o.height >>
                nShaped;
            if (in && nShaped == 1)
                outlines.push_back(o);
        }
        return outlines;
    }

  private:
    static bool Is(const std::string& sLine, const std::string& sKind, xcb_window_t window) {
        char sWindow[16];
        std::snprintf(sWindow, sizeof sWindow, "0x%x", window);
        std::istringstream in(sLine);
        std::string sTime, sLineKind, sLineWindow;
        in >> sTime >> sLineKind >> sLineWindow;
        return sLineKind == sKind && sLineWindow == sWindow;
    }

    void Read() {
        char buffer[4096];
        ssize_t n;
        while ((n = read(out_, buffer, sizeof buffer)) > 0) partial_.append(buffer, n);
        for (size_t end; (end = partial_.find('\n')) != std::string::npos;) {
            lines_.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 1);
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
};

class ShapeWatch : public testing::Test {
  protected:
    void SetUp() override {
        c_ = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(c_), 0) << "no display";
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    void TearDown() override { xcb_disconnect(c_); }

    // A shown override-redirect window cut to the outline, all before any
    // other client sees it: the server serves only us meanwhile.
    xcb_window_t ShownCutTo(const tOutline& o) {
        xcb_grab_server(c_);
        const xcb_window_t window = xcb_generate_id(c_);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, root_, 200, 300, 100, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        CutTo(window, o);
        xcb_map_window(c_, window);
        xcb_ungrab_server(c_);
        xcb_flush(c_);
        return window;
    }

    void CutTo(xcb_window_t window, const tOutline& o) {
        const xcb_rectangle_t r{static_cast<int16_t>(o.x), static_cast<int16_t>(o.y),
                                static_cast<uint16_t>(o.width), static_cast<uint16_t>(o.height)};
        xcb_shape_rectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                             XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, 1, &r);
        xcb_flush(c_);
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
};

// Both ways a window reaches the watch: there before it started, or created
// while it runs with the outline set before the watch could select.
TEST_F(ShapeWatch, AnOutlineSetBeforeTheWatchSelectedIsReportedOnce) {
    const tOutline first{5, 6, 30, 20}, second{10, 4, 40, 12}, later{0, 0, 60, 30};
    const xcb_window_t before = ShownCutTo(first);
    WatchProcess watch;
    // The map of a window found at the start comes after the root's selection.
    ASSERT_TRUE(watch.WaitFor("map", before, 10s));
    ASSERT_TRUE(watch.WaitFor("shape", before, 10s)) << "the outline set before the start";
    const xcb_window_t during = ShownCutTo(second);
    ASSERT_TRUE(watch.WaitFor("shape", during, 10s)) << "the outline set before the adoption";

    // A change after the adoption comes as it happens; the sequence shows
    // nothing twice.
    CutTo(during, later);
    ASSERT_TRUE(judge::WaitUntil(judge::tClock::now() + 10s,
                                 [&] { return watch.Outlines(during).size() >= 2; }));
    EXPECT_EQ(watch.Outlines(before), std::vector<tOutline>{first});
    EXPECT_EQ(watch.Outlines(during), (std::vector<tOutline>{second, later}));
}

}  // namespace
