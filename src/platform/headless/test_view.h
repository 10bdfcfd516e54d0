// What tests see of, and do to, the headless window system. The game never
// includes this header.
//
// The headless backend is a small deterministic window system: a virtual clock
// that only Sleep and the tests move, timers that fire only inside DoEvents once
// due, injected input delivered at the next DoEvents, recorded state for every
// form, and fixed font metrics (a full-width character is one em wide, 20 twips
// per point; any other character half of that).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/form.h"
#include "platform/region.h"

namespace platform {
class CommandButton;
class Image;
class Label;
class Line;
class MenuItem;
class TextBox;
class Timer;
struct Picture;
}  // namespace platform

namespace platform::headless {

// Thrown by EndProcess. It is deliberately not a std::exception, so the game's
// tolerant steps (which catch std::exception) never swallow the end.
struct ProcessEnded {
    int code;
};

struct ScreenSetup {
    int32_t nWidthPx = 1024;
    int32_t nHeightPx = 768;
    int32_t nWorkAreaTopPx = 0;       // a panel at the top lowers this
    int32_t nWorkAreaBottomPx = 738;  // a 30-pixel taskbar at the bottom
    int32_t nTwipsPerPixel = 15;
    int32_t nCaptionPx = 19;
};

// Back to a fresh system: default screen, clock at 0, no queued input, empty logs,
// random generator seeded with 1, no hooks. Forms that still exist stay.
void Reset();
void SetScreen(const ScreenSetup& setup);
void SetCommandLine(const std::string& sCommandLine);

// --- virtual time ---
void SetClock(uint32_t nMilliseconds);
uint32_t Clock();
// Moves the clock as work would; fires nothing.
void AdvanceClock(uint32_t nMilliseconds);
// Every duration passed to Sleep, in order.
const std::vector<uint32_t>& SleepLog();

// --- yields ---
int64_t YieldCount();
// Runs at the start of every DoEvents, before queued input and due timers: a test
// plays the user here (queue input, read state, advance the clock).
void SetYieldHook(std::function<void()> hook);

// --- input, delivered in order at the next DoEvents ---
void QueueKeyDown(TextBox& box, int32_t nKeyCode, int32_t nShift = 0);
void QueueTyping(TextBox& box, const std::string& sText);  // as the input method commits it
void QueueMouseDown(Form& form, int32_t nButton, double nX = 0, double nY = 0);
void QueueClick(CommandButton& button);
void QueueCloseRequest(Form& form);
// What the next PopupMenu call does: click this entry (nullptr: close with no choice).
void QueueMenuChoice(MenuItem* choice);
int64_t PopupMenuCount();

// --- random numbers ---
// Rnd returns these values first, in order, then continues from the generator.
void ScriptRandom(std::vector<float> values);
int64_t RandomizeCount();

// --- failures on demand ---
void FailNextSetWindowRgn();

// --- what the system shows ---
struct PrintedText {
    double nX;
    double nY;
    std::string sText;
    Font font;
    Color nColor;
};

struct FormState {
    FormStyle style;
    std::string sCaption;
    int32_t nLeft, nTop, nWidth, nHeight;  // twips
    int32_t nLeftPx, nTopPx, nWidthPx, nHeightPx;
    bool bVisible;
    int64_t nShowCount;   // times it went from hidden to shown
    bool bActive;         // a dialog holding the keyboard
    int64_t nStackOrder;  // a form with a higher one lies above; 0 until first shown
    Color nBackColor;
    std::vector<Color> backColorHistory;  // every SetBackColor, in order
    const Picture* picture;
    bool bAutoRedraw;
    Font font;
    std::optional<std::vector<RECT>> outline;  // nullopt until SetWindowRgn succeeds
    int64_t nOutlineCount;                     // successful SetWindowRgn calls
    std::vector<PrintedText> printed;          // since the last Cls
    bool bSkipTaskbar;
    bool bSkipPager;
};
FormState Inspect(const Form& form);
// Every form that exists now, oldest first.
std::vector<const Form*> LiveForms();
// Every form with this caption that exists now.
std::vector<const Form*> FormsCaptioned(const std::string& sCaption);

struct TextBoxState {
    std::string sText;
    bool bFocus;
    int32_t nLeft, nTop, nWidth, nHeight;
    Font font;
    bool bHideSelection;
};
TextBoxState Inspect(const TextBox& box);

struct TimerState {
    int32_t nInterval;
    bool bEnabled;
    uint32_t nDueAt;  // clock value at which it fires next, while enabled
};
TimerState Inspect(const Timer& timer);

struct LineState {
    double nX1, nY1, nX2, nY2;
    Color nColor;
    int32_t nBorderWidth;
};
LineState Inspect(const Line& line);

struct LabelState {
    std::string sCaption;
    Font font;
    int32_t nLeft, nTop, nWidth, nHeight;
};
LabelState Inspect(const Label& label);

struct CommandButtonState {
    std::string sCaption;
    int32_t nLeft, nTop, nWidth, nHeight;
    bool bDefault;
};
CommandButtonState Inspect(const CommandButton& button);

struct ImageState {
    int32_t nLeft, nTop, nWidth, nHeight;
    const Picture* picture;
};
ImageState Inspect(const Image& image);

// Message boxes shown, in order (each returned at once, as if OK was pressed).
const std::vector<std::string>& MessageBoxes();

}  // namespace platform::headless
