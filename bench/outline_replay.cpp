// vpq_outline_replay TRACE SECONDS [LAST]: the least the X server can be asked to do for
// the outlines a real game sent. TRACE is an xtrace log of the game (xtrace -m
// 100000, so that no rectangle list is cut short); the replay takes from it every
// window that got an outline, its place and size, its showing and hiding, its
// colour and each outline in order, and plays them again for SECONDS with bare
// xcb: unmanaged (override-redirect) windows with background None, each outline
// one y-x banded ShapeRectangles request followed by one fill of the window, a
// colour change one ChangeGC and that fill, one flush and a sleep to the next
// 60 ms a frame. A frame ends where a window gets its second outline since the
// last frame ended, so the game's frames are replayed one for one. With LAST,
// only the last LAST frames are played, over and over (after the places, sizes
// and showings of the frames before them).
//
// vpq_outline_replay --dump TRACE: prints what the replay takes from TRACE, for
// the Win32 replay: "window ID X Y W H" for each window, then for each frame a
// line "frame" and its steps: "place ID FIELDS X Y W H", "show ID", "hide ID",
// "outline ID N X Y W H ..." (a colour is left out).
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/event.h"

namespace {

enum class Op { Place, Show, Hide, Outline, Colour };

struct Step {
    Op op = Op::Place;
    uint32_t nWindow = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;  // Place: only what `nFields` says
    uint32_t nFields = 0;                         // bit 0 x, 1 y, 2 width, 3 height
    uint32_t nPixel = 0;
    std::vector<xcb_rectangle_t> rects;
};

using Frame = std::vector<Step>;

Step Make(Op op, long nWindow) {
    Step step;
    step.op = op;
    step.nWindow = static_cast<uint32_t>(nWindow);
    return step;
}

// The number after "key=" in `line` (hex with 0x), if the key is there.
bool Field(const std::string& line, const char* key, long& value, size_t from = 0) {
    const std::string sKey = std::string(" ") + key + "=";
    size_t at = line.find(sKey, from);
    if (at == std::string::npos) {
        const std::string sBrace = std::string("{") + key + "=";
        at = line.find(sBrace, from);
        if (at == std::string::npos)
            return false;
    }
    const char* start = line.c_str() + at + sKey.size();
    char* end = nullptr;
    value = std::strtol(start, &end, 0);
    return end != start;
}

std::vector<xcb_rectangle_t> Rectangles(const std::string& line) {
    std::vector<xcb_rectangle_t> rects;
    size_t at = line.find("rectangles=");
    while (at != std::string::npos) {
        at = line.find("{x=", at);
        if (at == std::string::npos)
            break;
        int x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(line.c_str() + at, "{x=%d y=%d w=%d h=%d}", &x, &y, &w, &h) == 4)
            rects.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y),
                             static_cast<uint16_t>(w), static_cast<uint16_t>(h)});
        ++at;
    }
    return rects;
}

// The frames of the trace, and the first place and size of every window in them.
struct Recording {
    std::vector<Frame> frames;
    std::map<uint32_t, Step> created;  // Place steps
};

Recording Read(const char* sPath) {
    std::ifstream in(sPath);
    Recording recording;
    std::map<uint32_t, Step> windows;  // every window created, whether shaped or not
    std::set<uint32_t> shaped;
    Frame frame;
    std::set<uint32_t> outlinedInFrame;
    std::vector<Frame> raw;
    std::string line;
    long v = 0;
    while (std::getline(in, line)) {
        if (line.find(":<:") == std::string::npos)
            continue;  // replies and events
        Step step;
        if (line.find("Request(1): CreateWindow") != std::string::npos &&
            Field(line, "window", v)) {
            step = Make(Op::Place, v);
            step.nFields = 0xF;
            Field(line, "x", v), step.x = static_cast<int32_t>(v);
            Field(line, "y", v), step.y = static_cast<int32_t>(v);
            Field(line, "width", v), step.width = static_cast<int32_t>(v);
            Field(line, "height", v), step.height = static_cast<int32_t>(v);
            windows[step.nWindow] = step;
            continue;
        }
        if (line.find("Request(12): ConfigureWindow") != std::string::npos &&
            Field(line, "window", v)) {
            step = Make(Op::Place, v);
            const size_t values = line.find("values=");
            const char* keys[] = {"x", "y", "width", "height"};
            int32_t* targets[] = {&step.x, &step.y, &step.width, &step.height};
            for (int i = 0; i < 4; ++i)
                if (Field(line, keys[i], v, values)) {
                    *targets[i] = static_cast<int32_t>(v);
                    step.nFields |= 1u << i;
                }
            if (step.nFields == 0)
                continue;  // stacking only
        } else if (line.find("Request(8): MapWindow") != std::string::npos &&
                   Field(line, "window", v)) {
            step = Make(Op::Show, v);
        } else if (line.find("Request(10): UnmapWindow") != std::string::npos &&
                   Field(line, "window", v)) {
            step = Make(Op::Hide, v);
        } else if (line.find("ChangeWindowAttributes") != std::string::npos &&
                   line.find("background-pixel=") != std::string::npos &&
                   Field(line, "window", v)) {
            step = Make(Op::Colour, v);
            Field(line, "background-pixel", v);
            step.nPixel = static_cast<uint32_t>(v);
        } else if (line.find("SHAPE-Request(129,1): Rectangles") != std::string::npos &&
                   Field(line, "destination window", v)) {
            step = Make(Op::Outline, v);
            step.rects = Rectangles(line);
            shaped.insert(step.nWindow);
            if (!outlinedInFrame.insert(step.nWindow).second) {
                raw.push_back(std::move(frame));
                frame.clear();
                outlinedInFrame = {step.nWindow};
            }
        } else {
            continue;
        }
        frame.push_back(std::move(step));
    }
    raw.push_back(std::move(frame));

    // Only the windows that show an outline take part.
    for (uint32_t nWindow : shaped)
        if (windows.count(nWindow))
            recording.created[nWindow] = windows[nWindow];
    for (Frame& f : raw) {
        Frame kept;
        for (Step& s : f)
            if (recording.created.count(s.nWindow))
                kept.push_back(std::move(s));
        if (!kept.empty())
            recording.frames.push_back(std::move(kept));
    }
    return recording;
}

class Replay {
  public:
    Replay(xcb_connection_t* c, const Recording& recording) : c_(c) {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        gc_ = xcb_generate_id(c);
        const uint32_t gcValues[] = {0, 0};
        xcb_create_gc(c, gc_, screen->root, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES,
                      gcValues);
        for (const auto& [nTraced, place] : recording.created) {
            const xcb_window_t id = xcb_generate_id(c);
            const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 1};
            xcb_create_window(
                c, XCB_COPY_FROM_PARENT, id, screen->root, static_cast<int16_t>(place.x),
                static_cast<int16_t>(place.y), static_cast<uint16_t>(std::max(place.width, 1)),
                static_cast<uint16_t>(std::max(place.height, 1)), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                screen->root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
            windows_[nTraced] = {id, 0, false};
        }
        xcb_flush(c);
    }

    void Play(const Frame& frame) {
        for (const Step& step : frame) {
            Window& w = windows_[step.nWindow];
            switch (step.op) {
                case Op::Place: {
                    uint16_t mask = 0;
                    uint32_t values[4];
                    int n = 0;
                    const uint16_t bits[] = {XCB_CONFIG_WINDOW_X, XCB_CONFIG_WINDOW_Y,
                                             XCB_CONFIG_WINDOW_WIDTH, XCB_CONFIG_WINDOW_HEIGHT};
                    const int32_t fields[] = {step.x, step.y, step.width, step.height};
                    for (int i = 0; i < 4; ++i)
                        if (step.nFields & (1u << i)) {
                            mask |= bits[i];
                            values[n++] = static_cast<uint32_t>(fields[i]);
                        }
                    xcb_configure_window(c_, w.id, mask, values);
                    break;
                }
                case Op::Show:
                    xcb_map_window(c_, w.id);
                    w.bShown = true;
                    Fill(w);
                    break;
                case Op::Hide:
                    xcb_unmap_window(c_, w.id);
                    w.bShown = false;
                    break;
                case Op::Outline:
                    xcb_shape_rectangles(
                        c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                        w.id, 0, 0, static_cast<uint32_t>(step.rects.size()), step.rects.data());
                    Fill(w);
                    break;
                case Op::Colour:
                    if (step.nPixel != w.nPixel) {
                        w.nPixel = step.nPixel;
                        Fill(w);
                    }
                    break;
            }
        }
        xcb_flush(c_);
    }

  private:
    struct Window {
        xcb_window_t id;
        uint32_t nPixel;
        bool bShown;
    };

    void Fill(const Window& w) {
        if (!w.bShown)
            return;
        if (w.nPixel != nGcPixel_) {
            xcb_change_gc(c_, gc_, XCB_GC_FOREGROUND, &w.nPixel);
            nGcPixel_ = w.nPixel;
        }
        const xcb_rectangle_t all{0, 0, 0x7FFF, 0x7FFF};
        xcb_poly_fill_rectangle(c_, w.id, gc_, 1, &all);
    }

    xcb_connection_t* c_;
    xcb_gcontext_t gc_ = 0;
    uint32_t nGcPixel_ = 0;
    std::map<uint32_t, Window> windows_;
};

int Dump(const Recording& recording) {
    for (const auto& [nWindow, place] : recording.created)
        std::printf("window %u %d %d %d %d\n", nWindow, place.x, place.y, place.width,
                    place.height);
    for (const Frame& frame : recording.frames) {
        std::printf("frame\n");
        for (const Step& step : frame) {
            switch (step.op) {
                case Op::Place:
                    std::printf("place %u %u %d %d %d %d\n", step.nWindow, step.nFields, step.x,
                                step.y, step.width, step.height);
                    break;
                case Op::Show:
                    std::printf("show %u\n", step.nWindow);
                    break;
                case Op::Hide:
                    std::printf("hide %u\n", step.nWindow);
                    break;
                case Op::Outline:
                    std::printf("outline %u %zu", step.nWindow, step.rects.size());
                    for (const xcb_rectangle_t& r : step.rects)
                        std::printf(" %d %d %d %d", r.x, r.y, r.width, r.height);
                    std::printf("\n");
                    break;
                case Op::Colour:
                    break;
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--dump") == 0)
        return Dump(Read(argv[2]));
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s TRACE SECONDS [LAST] | --dump TRACE\n", argv[0]);
        return 2;
    }
    Recording recording = Read(argv[1]);
    const size_t nLast = argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 0;
    Frame lead;  // what the frames left out did to places and showings
    while (nLast > 0 && recording.frames.size() > nLast) {
        for (Step& step : recording.frames.front())
            if (step.op != Op::Outline)
                lead.push_back(std::move(step));
        recording.frames.erase(recording.frames.begin());
    }
    if (recording.frames.empty()) {
        std::fprintf(stderr, "outline_replay: no outline in %s\n", argv[1]);
        return 1;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "outline_replay: no display\n");
        return 1;
    }
    size_t nRects = 0;
    for (const Frame& frame : recording.frames)
        for (const Step& step : frame) nRects += step.rects.size();
    std::fprintf(stderr, "outline_replay: %zu windows, %zu frames, %.1f rectangles a frame\n",
                 recording.created.size(), recording.frames.size(),
                 static_cast<double>(nRects) / static_cast<double>(recording.frames.size()));

    Replay replay(c, recording);
    replay.Play(lead);
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::seconds(std::atol(argv[2]));
    for (size_t i = 0; Clock::now() < end && !xcb_connection_has_error(c); ++i) {
        const auto start = Clock::now();
        replay.Play(recording.frames[i % recording.frames.size()]);
        while (platform::x11::PolledEvent(c)) {
        }
        std::this_thread::sleep_until(start + std::chrono::milliseconds(60));
    }
    xcb_disconnect(c);
    return 0;
}
