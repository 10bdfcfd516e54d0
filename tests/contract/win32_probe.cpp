// The probe of the Win32 backend, run under Wine on a virtual X desktop: it asks
// the X server itself what is shown (through vpq_shape_dump and vpq_x_ask, Linux
// programs, as a Windows program has no X connection of its own), finds a window's X window
// through Wine's window property, and acts as the user with real X input
// (xdotool), except for typed kanji, which come through SendInput.
#include "platform/win32/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

#include "contract_probe.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/win32/native.h"

namespace contract {

namespace {

using Clock = std::chrono::steady_clock;

// Where a Unix program's output lands: a file of the Wine prefix's temp folder,
// read back by both sides under their own names for it.
struct Scratch {
    std::wstring sWindowsPath;
    std::string sUnixPath;
};

const Scratch& TheScratch() {
    static const Scratch scratch = [] {
        wchar_t sFolder[MAX_PATH], sFile[MAX_PATH];
        ::GetTempPathW(MAX_PATH, sFolder);
        ::GetTempFileNameW(sFolder, L"vpq", 0, sFile);
        using UnixName = char*(CDECL*)(const wchar_t*);
        auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
            ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
        Scratch s{sFile, ""};
        if (unixName != nullptr)
            if (char* sUnix = unixName(sFile)) {
                s.sUnixPath = sUnix;
                ::HeapFree(::GetProcessHeap(), 0, sUnix);
            }
        return s;
    }();
    return scratch;
}

std::string ReadWholeFile(const std::wstring& sPath) {
    HANDLE file = ::CreateFileW(sPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "";
    std::string sText;
    char buffer[4096];
    DWORD nRead = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &nRead, nullptr) && nRead > 0)
        sText.append(buffer, nRead);
    ::CloseHandle(file);
    return sText;
}

// Runs a command line of the Unix side with /bin/sh and returns what it printed;
// false if it failed. Wine does not wait for a Unix program it starts, so the
// program's output is moved into place once complete, with its status last.
bool RunUnix(const std::string& sCommand, std::string* output = nullptr) {
    const Scratch& scratch = TheScratch();
    if (scratch.sUnixPath.empty()) {
        ADD_FAILURE() << "not running under Wine: no Unix side to ask";
        return false;
    }
    ::DeleteFileW(scratch.sWindowsPath.c_str());
    const std::string& sOut = scratch.sUnixPath;
    // Wine splits the line as Windows does: double quotes, and none inside.
    const std::string sLine = "/bin/sh -c \"PATH=/usr/local/bin:/usr/bin:/bin; { " + sCommand +
                              "; echo status $?; } >" + sOut + ".part 2>&1; mv " + sOut + ".part " +
                              sOut + "\"";
    std::wstring sWide = platform::win32::Wide(sLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, sWide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        ADD_FAILURE() << "cannot start " << sCommand;
        return false;
    }
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (::GetFileAttributesW(scratch.sWindowsPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (Clock::now() > end) {
            ADD_FAILURE() << sCommand << " did not finish";
            return false;
        }
        ::Sleep(1);
    }
    std::string sText = ReadWholeFile(scratch.sWindowsPath);
    const size_t nStatusAt = sText.rfind("status ");
    const bool bOk =
        nStatusAt != std::string::npos && sText.compare(nStatusAt, 9, "status 0\n") == 0;
    if (nStatusAt != std::string::npos)
        sText.resize(nStatusAt);
    if (output != nullptr)
        *output = sText;
    return bOk;
}

// Runs one of the project's X tools, named by an environment variable.
std::string AskTool(const char* sVariable, const std::string& sArguments) {
    const char* sTool = std::getenv(sVariable);
    if (sTool == nullptr || *sTool == '\0') {
        ADD_FAILURE() << sVariable << " does not name the tool";
        return "";
    }
    std::string sAnswer;
    if (!RunUnix(std::string(sTool) + " " + sArguments, &sAnswer))
        return "";
    return sAnswer;
}

std::string XAsk(const std::string& sQuestion) {
    return AskTool("VPQ_X_ASK", sQuestion);
}

void Xdotool(const std::string& sArguments) {
    if (!RunUnix("xdotool " + sArguments))
        ADD_FAILURE() << "xdotool " << sArguments;
}

void ClickAtScreen(POINT at, int nXButton = 1) {
    Xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click " +
            std::to_string(nXButton));
}

POINT CentreOf(const ::RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// What vpq_shape_dump says about one window.
struct XWindow {
    bool bExists = false;
    PixelRect geometry{0, 0, 0, 0};
    bool bViewable = false, bShaped = false;
    std::vector<std::string> state;
    std::vector<platform::RECT> rects;
};

XWindow AskWindow(uint32_t nWindow) {
    XWindow w;
    std::istringstream lines(AskTool("VPQ_SHAPE_DUMP", std::to_string(nWindow)));
    std::string sLine;
    while (std::getline(lines, sLine)) {
        std::istringstream fields(sLine);
        std::string sWhat;
        fields >> sWhat;
        if (sWhat == "geometry") {
            fields >> w.geometry.x >> w.geometry.y >> w.geometry.width >> w.geometry.height;
            w.bExists = true;
        } else if (sWhat == "viewable") {
            fields >> w.bViewable;
        } else if (sWhat == "shaped") {
            fields >> w.bShaped;
        } else if (sWhat == "state") {
            for (std::string sAtom; fields >> sAtom;) w.state.push_back(sAtom);
        } else if (sWhat == "rect") {
            int32_t x, y, width, height;
            fields >> x >> y >> width >> height;
            w.rects.push_back({x, y, x + width, y + height});
        }
    }
    return w;
}

bool Has(const std::vector<std::string>& atoms, const char* name) {
    return std::find(atoms.begin(), atoms.end(), name) != atoms.end();
}

int XButton(int32_t nButton) {
    return nButton == platform::vbRightButton ? 3 : nButton == platform::vbMiddleButton ? 2 : 1;
}

// A timer of the thread's own, which fires also inside the modal loops of a popup
// menu or a message box, where the program's handlers run.
class ModalStepper {
  public:
    void Start(std::function<void()> step) {
        Stop();
        step_ = std::move(step);
        Active() = this;
        nTimer_ = ::SetTimer(nullptr, 0, 20, &ModalStepper::OnTimer);
    }
    void Stop() {
        if (nTimer_ != 0)
            ::KillTimer(nullptr, nTimer_);
        nTimer_ = 0;
    }

  private:
    static ModalStepper*& Active() {
        static ModalStepper* active = nullptr;
        return active;
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR nTimer, DWORD) {
        ModalStepper* stepper = Active();
        if (stepper != nullptr && stepper->nTimer_ == nTimer && stepper->step_)
            stepper->step_();
    }
    std::function<void()> step_;
    UINT_PTR nTimer_ = 0;
};

// The visible windows of a system class that belong to this thread.
std::vector<HWND> ThreadWindowsOfClass(const wchar_t* sClass) {
    std::vector<HWND> windows;
    for (HWND w = ::FindWindowExW(nullptr, nullptr, sClass, nullptr); w != nullptr;
         w = ::FindWindowExW(nullptr, w, sClass, nullptr)) {
        if (::IsWindowVisible(w) &&
            ::GetWindowThreadProcessId(w, nullptr) == ::GetCurrentThreadId())
            windows.push_back(w);
    }
    return windows;
}

std::wstring ClassOf(HWND window) {
    wchar_t sClass[64] = {};
    ::GetClassNameW(window, sClass, 64);
    return sClass;
}

std::string TextOf(HWND window) {
    wchar_t sText[1024] = {};
    ::GetWindowTextW(window, sText, 1024);
    return platform::win32::Narrow(sText);
}

// Chooses a path of captions in the menus that open, from inside their modal
// loop: it finds each level on the screen and clicks its entry with the real
// pointer.
class MenuChooser {
  public:
    void Arm(std::vector<std::string> path) {
        path_ = std::move(path);
        seen_.clear();
        expected_ = nullptr;
        end_ = Clock::now() + std::chrono::seconds(10);
        stepper_.Start([this] { Step(); });
    }
    const std::vector<std::vector<SeenEntry>>& Seen() const { return seen_; }

  private:
    void Step() {
        if (Clock::now() > end_) {
            GiveUp("the menu never showed the path");
            return;
        }
        HMENU shown = nullptr;
        for (HWND w : ThreadWindowsOfClass(L"#32768")) {
            auto menu = reinterpret_cast<HMENU>(::SendMessageW(w, 0x01E1 /* MN_GETHMENU */, 0, 0));
            if (menu != nullptr && (expected_ == nullptr || menu == expected_))
                shown = menu;
        }
        if (shown == nullptr || (expected_ == nullptr && !seen_.empty()))
            return;
        std::vector<SeenEntry> entries;
        int nTarget = -1;
        HMENU submenu = nullptr;
        const int nCount = ::GetMenuItemCount(shown);
        for (int i = 0; i < nCount; ++i) {
            wchar_t sCaption[256] = {};
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
            info.dwTypeData = sCaption;
            info.cch = 255;
            ::GetMenuItemInfoW(shown, static_cast<UINT>(i), TRUE, &info);
            const std::string sText =
                (info.fType & MFT_SEPARATOR) ? "-" : platform::win32::Narrow(sCaption);
            entries.push_back({sText, (info.fState & MFS_CHECKED) != 0});
            if (sText == path_[seen_.size()]) {
                nTarget = i;
                submenu = info.hSubMenu;
            }
        }
        seen_.push_back(std::move(entries));
        if (nTarget < 0) {
            GiveUp("no entry " + path_[seen_.size() - 1]);
            return;
        }
        ::RECT item{};
        ::GetMenuItemRect(nullptr, shown, static_cast<UINT>(nTarget), &item);
        if (seen_.size() == path_.size()) {
            stepper_.Stop();
        } else if (submenu == nullptr) {
            GiveUp(path_[seen_.size() - 1] + " opens no submenu");
            return;
        }
        expected_ = submenu;
        ClickAtScreen(CentreOf(item));
    }

    void GiveUp(const std::string& sWhy) {
        stepper_.Stop();
        ADD_FAILURE() << sWhy;
        ::EndMenu();
    }

    ModalStepper stepper_;
    std::vector<std::string> path_;
    std::vector<std::vector<SeenEntry>> seen_;
    HMENU expected_ = nullptr;
    Clock::time_point end_;
};

// Reads every message box that opens and clicks its OK button with the pointer.
class MessageBoxAnswerer {
  public:
    void Start() {
        seen_.clear();
        answered_ = nullptr;
        stepper_.Start([this] { Step(); });
    }
    const std::vector<SeenMessageBox>& Seen() const { return seen_; }

  private:
    void Step() {
        const std::vector<HWND> boxes = ThreadWindowsOfClass(L"#32770");
        if (boxes.empty())
            return;
        HWND box = boxes.front();
        HWND ok = ::GetDlgItem(box, IDOK);
        if (box != answered_) {
            answered_ = box;
            nStepsSinceClick_ = 0;
            int nButtons = 0;
            bool bIcon = false;
            for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr;
                 child = ::GetWindow(child, GW_HWNDNEXT)) {
                if (!::IsWindowVisible(child))
                    continue;
                const LONG_PTR style = ::GetWindowLongPtrW(child, GWL_STYLE);
                if (ClassOf(child) == L"Button")
                    ++nButtons;
                else if (ClassOf(child) == L"Static" && (style & SS_TYPEMASK) == SS_ICON)
                    bIcon = bIcon || ::SendMessageW(child, STM_GETICON, 0, 0) != 0;
            }
            seen_.push_back({TextOf(box), TextOf(::GetDlgItem(box, 0xFFFF)), nButtons, bIcon});
            if (ok == nullptr) {
                ADD_FAILURE() << "a message box without OK";
                ::EndDialog(box, IDCANCEL);
                return;
            }
        }
        // Clicked again now and then: the window manager may still be placing it.
        if (ok == nullptr || nStepsSinceClick_++ % 10 != 0)
            return;
        ::RECT place{};
        ::GetWindowRect(ok, &place);
        ClickAtScreen(CentreOf(place));
    }

    ModalStepper stepper_;
    HWND answered_ = nullptr;
    int nStepsSinceClick_ = 0;
    std::vector<SeenMessageBox> seen_;
};

class Win32Probe : public Probe {
  public:
    // The desktop comes from run-desktop.sh; the case only checks it is there.
    void SetUpDesktop() override {
        ASSERT_FALSE(XAsk("workarea").empty()) << "the X server of the desktop does not answer";
    }

    // The X window Wine made for the window, kept as the reference: it outlives
    // the form.
    WindowRef WindowOf(const platform::Form& form) override {
        HWND hwnd = platform::win32::NativeWindow(form);
        const auto nWindow =
            reinterpret_cast<uintptr_t>(::GetPropW(hwnd, L"__wine_x11_whole_window"));
        EXPECT_NE(nWindow, 0u) << "Wine made no X window for the form";
        windows_[nWindow] = hwnd;
        return nWindow;
    }
    bool Viewable(WindowRef window) override { return AskWindow(Id(window)).bViewable; }
    // The client area, where the X server put it. Wine draws the frame of a tool
    // window (the fixed dialog) itself, inside the X window: the client area lies
    // that far inside it.
    std::optional<PixelRect> Geometry(WindowRef window) override {
        const XWindow w = AskWindow(Id(window));
        if (!w.bExists)
            return std::nullopt;
        PixelRect client = w.geometry;
        if (auto it = windows_.find(window); it != windows_.end() && ::IsWindow(it->second)) {
            ::RECT outer{}, inner{};
            ::GetWindowRect(it->second, &outer);
            ::GetClientRect(it->second, &inner);
            POINT origin{0, 0};
            ::ClientToScreen(it->second, &origin);
            client.x += origin.x - outer.left;
            client.y += origin.y - outer.top;
            client.width = inner.right;
            client.height = inner.bottom;
        }
        return client;
    }
    std::optional<std::vector<platform::RECT>> Outline(WindowRef window) override {
        const XWindow w = AskWindow(Id(window));
        if (!w.bExists || !w.bShaped)
            return std::nullopt;
        return w.rects;
    }
    bool SkipsTaskbar(WindowRef window) override {
        return Has(AskWindow(Id(window)).state, "_NET_WM_STATE_SKIP_TASKBAR");
    }
    bool SkipsPager(WindowRef window) override {
        return Has(AskWindow(Id(window)).state, "_NET_WM_STATE_SKIP_PAGER");
    }
    // Wine shows a window that is not activated as an override-redirect window,
    // which no window manager and so no taskbar ever sees; Windows lists a tool
    // window in no taskbar either.
    TaskbarView Taskbar(WindowRef window) override {
        const XWindow w = AskWindow(Id(window));
        if (w.bExists && XAsk("override " + std::to_string(Id(window))) == "1\n")
            return w.bViewable ? TaskbarView::Overlay : TaskbarView::NotManaged;
        if (!IsClient(window))
            return TaskbarView::NotManaged;
        return Has(w.state, "_NET_WM_STATE_SKIP_TASKBAR") ? TaskbarView::Skipped
                                                          : TaskbarView::Listed;
    }
    int32_t WorkAreaBottom() override {
        std::istringstream area(XAsk("workarea"));
        int32_t x = 0, y = 0, width = 0, height = -1;
        area >> x >> y >> width >> height;
        return height < 0 ? -1 : y + height;
    }
    // The desktop says its scale (run-desktop.sh); Wine hands the variable on.
    int DesktopScale() override {
        const char* sScale = std::getenv("VPQ_DESKTOP_SCALE");
        return sScale != nullptr && std::atoi(sScale) > 0 ? std::atoi(sScale) : 1;
    }
    // Read through the system's own screen, as a screenshot program would.
    std::vector<uint32_t> ScreenPixels(const PixelRect& area) override {
        HDC screen = ::GetDC(nullptr);
        HDC memory = ::CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = area.width;
        info.bmiHeader.biHeight = -area.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        std::vector<uint32_t> pixels;
        if (bitmap != nullptr && bits != nullptr) {
            HGDIOBJ old = ::SelectObject(memory, bitmap);
            if (::BitBlt(memory, 0, 0, area.width, area.height, screen, area.x, area.y, SRCCOPY)) {
                const auto* p = static_cast<const uint32_t*>(bits);
                for (size_t i = 0; i < static_cast<size_t>(area.width) * area.height; ++i)
                    pixels.push_back(p[i] & 0xFFFFFF);
            }
            ::SelectObject(memory, old);
        }
        if (bitmap != nullptr)
            ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
        return pixels;
    }
    // Wine's test desktops have no compositor: the screen shows the window's pixels.
    std::vector<uint32_t> WindowPixels(WindowRef window, const PixelRect& area) override {
        const std::optional<PixelRect> place = Geometry(window);
        if (!place)
            return {};
        return ScreenPixels({place->x + area.x, place->y + area.y, area.width, area.height});
    }
    // The X server's keyboard focus on the form's window, and inside it the edit's.
    bool HoldsKeyboardFocus(const platform::Form& form, const platform::TextBox& box) override {
        std::istringstream focus(XAsk("focus"));
        uint32_t nFocus = 0;
        focus >> nFocus;
        return nFocus == Id(WindowOf(form)) && ::GetFocus() == platform::win32::NativeControl(box);
    }
    // The system's foreground window: Wine gives the X focus of a dialog's frame to
    // the window manager, not to the dialog's own X window.
    bool HasKeyboard(WindowRef window) override {
        const auto at = windows_.find(window);
        return at != windows_.end() && ::GetForegroundWindow() == at->second;
    }
    // In the system's own z-order, which Wine keeps and hands on to the X server.
    bool Above(WindowRef upper, WindowRef lower) override {
        const auto upperAt = windows_.find(upper);
        const auto lowerAt = windows_.find(lower);
        if (upperAt == windows_.end() || lowerAt == windows_.end() || !Viewable(upper) ||
            !Viewable(lower))
            return false;
        for (HWND below = ::GetWindow(upperAt->second, GW_HWNDNEXT); below != nullptr;
             below = ::GetWindow(below, GW_HWNDNEXT))
            if (below == lowerAt->second)
                return true;
        return false;
    }
    void SyncWithWindowManager() override {
        EXPECT_NE(XAsk("sync").find("synced"), std::string::npos)
            << "the window manager did not answer";
    }
    bool AnotherProgramHasKeyboard() override {
        DWORD nProcess = 0;
        if (HWND foreground = ::GetForegroundWindow())
            ::GetWindowThreadProcessId(foreground, &nProcess);
        return other_.hProcess != nullptr && nProcess == other_.dwProcessId;
    }
    std::optional<bool> MenuOpen() override { return !ThreadWindowsOfClass(L"#32768").empty(); }
    bool KeysFollowTheKeyboard() override { return true; }

    void PressKey(platform::TextBox&, const KeyStroke& key) override {
        Xdotool(std::string("key ") + key.sName);
    }
    // Wine reads no X key events for characters beyond the keyboard map; the text
    // comes as Unicode key events of the system's own.
    void Type(platform::TextBox&, const std::string& sText) override {
        std::vector<INPUT> inputs;
        for (wchar_t c : platform::win32::Wide(sText)) {
            for (DWORD nFlags :
                 {DWORD{KEYEVENTF_UNICODE}, DWORD{KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}) {
                INPUT input{};
                input.type = INPUT_KEYBOARD;
                input.ki.wScan = c;
                input.ki.dwFlags = nFlags;
                inputs.push_back(input);
            }
        }
        ASSERT_EQ(::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
                  inputs.size());
    }
    void MouseDown(platform::Form& form, int32_t nButton, double nX, double nY) override {
        ClickAt(form, XButton(nButton), nX, nY);
    }
    void Click(platform::Form& form, platform::CommandButton&, double nX, double nY) override {
        ClickAt(form, 1, nX, nY);
    }
    // The user clicks the close box, again now and then while the window stays:
    // on a loaded desktop the first click may come before the window is in place.
    void RequestClose(platform::Form& form) override {
        HWND hwnd = platform::win32::NativeWindow(form);
        if (!ClickCloseBox(hwnd))
            return;
        int nSteps = 0;
        closer_.Start([this, hwnd, nSteps]() mutable {
            if (!::IsWindow(hwnd) || !::IsWindowVisible(hwnd))
                closer_.Stop();
            else if (++nSteps % 25 == 0)
                ClickCloseBox(hwnd);
        });
    }
    void ChooseInNextMenu(platform::MenuItem&, std::vector<std::string> path) override {
        chooser_.Arm(std::move(path));
    }
    std::vector<std::vector<SeenEntry>> MenuSeen() override { return chooser_.Seen(); }
    // The other program is one of the system's own, Notepad: a window of another
    // X client is no window of Wine's, and Wine tells a Windows program only
    // that the desktop has the keyboard then, as when nobody holds it.
    // The places of nobody's lie outside Wine, and no program under Wine 8 takes
    // the X focus back from there: Wine asks the window manager to activate none
    // of its managed windows (the answer box is one).
    bool PutKeyboard(KeyboardPlace place) override {
        if (place != KeyboardPlace::AnotherProgram)
            return false;
        EndAnotherProgram();
        wchar_t sLine[] = L"notepad.exe";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!::CreateProcessW(nullptr, sLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &other_)) {
            other_ = {};
            ADD_FAILURE() << "cannot start Notepad";
            return false;
        }
        return WaitFor([&] { return AnotherProgramHasKeyboard(); }, 20000);
    }
    void EndAnotherProgram() override {
        if (other_.hProcess == nullptr)
            return;
        ::TerminateProcess(other_.hProcess, 0);
        ::WaitForSingleObject(other_.hProcess, 10000);
        ::CloseHandle(other_.hProcess);
        ::CloseHandle(other_.hThread);
        other_ = {};
    }
    void AnswerMessageBoxes() override { answerer_.Start(); }
    std::vector<SeenMessageBox> MessageBoxesSeen() override { return answerer_.Seen(); }

    bool WaitFor(const std::function<bool()>& condition, int nDeadlineMs) override {
        const auto end = Clock::now() + std::chrono::milliseconds(nDeadlineMs);
        do {
            platform::DoEvents();
            if (condition())
                return true;
            ::Sleep(2);
        } while (Clock::now() < end);
        return false;
    }
    bool WaitWithoutYield(const std::function<bool()>& condition) override {
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (Clock::now() > end)
                return false;
            ::Sleep(2);
        }
        return true;
    }
    bool SetClock(uint32_t) override { return false; }
    uint32_t SleepSlackMs() override { return 500; }

  private:
    static uint32_t Id(WindowRef window) { return static_cast<uint32_t>(window); }

    // Wine draws a tool window's frame itself, so the close box is Wine's (no
    // window manager's), found in the window where the window itself says it is,
    // and clicked where the screen shows the window. The two places may differ:
    // on a loaded desktop Wine may read the window's place while the window
    // manager is still framing it, and keep the frame's first corner as its own.
    static bool ClickCloseBox(HWND hwnd) {
        const XWindow shown = AskWindow(static_cast<uint32_t>(
            reinterpret_cast<uintptr_t>(::GetPropW(hwnd, L"__wine_x11_whole_window"))));
        if (!shown.bExists) {
            ADD_FAILURE() << "the window has no X window";
            return false;
        }
        ::RECT outer{};
        ::GetWindowRect(hwnd, &outer);
        for (int y = outer.top; y < outer.top + 40; ++y) {
            for (int x = outer.right - 1; x > outer.right - 80; --x) {
                if (::SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                    ClickAtScreen({shown.geometry.x + x - outer.left - 2,
                                   shown.geometry.y + y - outer.top + 2});
                    return true;
                }
            }
        }
        ADD_FAILURE() << "the window has no close box";
        return false;
    }

    // In the window manager's client list.
    bool IsClient(WindowRef window) {
        std::istringstream clients(XAsk("clients"));
        for (uint32_t nClient; clients >> nClient;)
            if (nClient == Id(window))
                return true;
        return false;
    }

    // The game's twips to the screen's device pixels: at scale 2 the game's pixel
    // (10, 4) covers the device pixels from (20, 8) to (21, 9).
    void ClickAt(platform::Form& form, int nXButton, double nX, double nY) {
        const auto origin = Geometry(WindowOf(form));
        ASSERT_TRUE(origin) << "the form has no window";
        const int f = DesktopScale();
        ClickAtScreen({origin->x + static_cast<int>(nX / platform::TwipsPerPixelX() * f),
                       origin->y + static_cast<int>(nY / platform::TwipsPerPixelY() * f)},
                      nXButton);
    }

    std::map<WindowRef, HWND> windows_;
    PROCESS_INFORMATION other_{};  // the other program, while it runs
    ModalStepper closer_;
    MenuChooser chooser_;
    MessageBoxAnswerer answerer_;
};

}  // namespace

Probe& TheProbe() {
    static Win32Probe probe;
    return probe;
}

}  // namespace contract
