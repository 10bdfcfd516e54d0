// The probe of the Qt backend: it asks the X server itself what is shown, and acts
// as the user with real input events (xdotool, through XTEST).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "contract_probe.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/qt_test_view.h"
#include "x_probe.h"

namespace contract {

namespace {

using Clock = std::chrono::steady_clock;

bool Has(const std::vector<std::string>& atoms, const char* name) {
    return std::find(atoms.begin(), atoms.end(), name) != atoms.end();
}

void Xdotool(const std::string& sArguments) {
    const std::string sCommand = "xdotool " + sArguments;
    if (std::system(sCommand.c_str()) != 0)
        ADD_FAILURE_AT(__FILE__, __LINE__);
}

// A point of a Qt widget on the X screen: Qt's own coordinates are its logical
// pixels, which at a desktop scale of 2 are two of the screen's each.
QPoint ScreenPoint(const QWidget& widget, const QPoint& at) {
    return widget.mapToGlobal(at) * widget.devicePixelRatioF();
}

// Xdotool's button numbers: 1 left, 2 middle, 3 right.
int XButton(int32_t nButton) {
    return nButton == platform::vbRightButton ? 3 : nButton == platform::vbMiddleButton ? 2 : 1;
}

// Chooses a path of captions in the menus that open, from inside their event loop:
// it finds each level on the screen and clicks its entry with the real pointer.
class MenuChooser {
  public:
    MenuChooser() {
        timer_.setInterval(20);
        timer_.callOnTimeout([this] { Step(); });
    }
    void Arm(std::vector<std::string> path) {
        path_ = std::move(path);
        seen_.clear();
        clicked_ = nullptr;
        end_ = Clock::now() + std::chrono::seconds(10);
        timer_.start();
    }
    const std::vector<std::vector<SeenEntry>>& Seen() const { return seen_; }

  private:
    void Step() {
        if (Clock::now() > end_) {
            GiveUp("the menu never showed the path");
            return;
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const bool bNextLevelShown = menu != nullptr && menu->isVisible() &&
                                     (clicked_ == nullptr || menu->menuAction() == clicked_);
        if (!bNextLevelShown)
            return;
        std::vector<SeenEntry> entries;
        QAction* target = nullptr;
        for (QAction* action : menu->actions()) {
            const std::string sCaption = action->isSeparator() ? "-" : action->text().toStdString();
            entries.push_back({sCaption, action->isChecked()});
            if (sCaption == path_[seen_.size()])
                target = action;
        }
        seen_.push_back(std::move(entries));
        if (target == nullptr) {
            GiveUp("no entry " + path_[seen_.size() - 1]);
            return;
        }
        const QPoint at = ScreenPoint(*menu, menu->actionGeometry(target).center());
        clicked_ = target;
        if (seen_.size() == path_.size())
            timer_.stop();
        Xdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
    }

    void GiveUp(const std::string& sWhy) {
        timer_.stop();
        ADD_FAILURE() << sWhy;
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    QTimer timer_;
    std::vector<std::string> path_;
    std::vector<std::vector<SeenEntry>> seen_;
    QAction* clicked_ = nullptr;
    Clock::time_point end_;
};

// Reads every message box that opens and clicks its OK button with the pointer.
class MessageBoxAnswerer {
  public:
    MessageBoxAnswerer() {
        timer_.setInterval(20);
        timer_.callOnTimeout([this] { Step(); });
    }
    void Start() {
        seen_.clear();
        timer_.start();
    }
    const std::vector<SeenMessageBox>& Seen() const { return seen_; }

  private:
    void Step() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (box != answered_) {
            answered_ = box;
            nStepsSinceClick_ = 0;
            seen_.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                             static_cast<int>(box->buttons().size()),
                             box->icon() != QMessageBox::NoIcon});
            if (ok == nullptr) {
                ADD_FAILURE() << "a message box without OK";
                box->close();
                return;
            }
        }
        // Click OK once the box is on the screen, and again now and then: on a
        // loaded desktop the window manager may still be placing it at the first try.
        if (ok == nullptr || !box->windowHandle() || !box->windowHandle()->isExposed() ||
            nStepsSinceClick_++ % 10 != 0)
            return;
        const QPoint at = ScreenPoint(*ok, ok->rect().center());
        Xdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
    }

    QTimer timer_;
    QPointer<QMessageBox> answered_;
    int nStepsSinceClick_ = 0;
    std::vector<SeenMessageBox> seen_;
};

class QtProbe : public Probe {
  public:
    // The desktop comes from run-desktop.sh; the case only checks it is there.
    void SetUpDesktop() override { ASSERT_TRUE(x_.Connected()) << "no X display"; }

    WindowRef WindowOf(const platform::Form& form) override {
        return platform::qt::NativeWindowId(form);
    }
    bool Viewable(WindowRef window) override { return x_.Viewable(Id(window)); }
    std::optional<PixelRect> Geometry(WindowRef window) override {
        const auto g = x_.RootGeometry(Id(window));
        return g ? std::optional<PixelRect>({g->x, g->y, g->width, g->height}) : std::nullopt;
    }
    std::optional<std::vector<platform::RECT>> Outline(WindowRef window) override {
        const auto shape = x_.BoundingShape(Id(window));
        if (!shape || !shape->bShaped)
            return std::nullopt;
        std::vector<platform::RECT> rects;
        for (const xprobe::Rect& r : shape->rects)
            rects.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
        return rects;
    }
    bool SkipsTaskbar(WindowRef window) override {
        return Has(x_.NetWmState(Id(window)), "_NET_WM_STATE_SKIP_TASKBAR");
    }
    bool SkipsPager(WindowRef window) override {
        return Has(x_.NetWmState(Id(window)), "_NET_WM_STATE_SKIP_PAGER");
    }
    // What tint2 goes by: the window manager's client list and each client's state.
    // An override-redirect window is an overlay, which no window manager lists.
    TaskbarView Taskbar(WindowRef window) override {
        const std::vector<uint32_t> clients = x_.ClientList();
        if (std::find(clients.begin(), clients.end(), Id(window)) == clients.end()) {
            const auto hints = x_.HintsOf(Id(window));
            return hints && hints->bOverrideRedirect && Viewable(window) ? TaskbarView::Overlay
                                                                         : TaskbarView::NotManaged;
        }
        return SkipsTaskbar(window) ? TaskbarView::Skipped : TaskbarView::Listed;
    }
    int32_t WorkAreaBottom() override {
        const auto area = x_.WorkArea();
        return area ? area->y + area->height : -1;
    }
    int DesktopScale() override {
        return qRound(QGuiApplication::primaryScreen()->devicePixelRatio());
    }
    std::vector<uint32_t> ScreenPixels(const PixelRect& area) override {
        return x_.RootImage({area.x, area.y, area.width, area.height});
    }
    std::vector<uint32_t> WindowPixels(WindowRef window, const PixelRect& area) override {
        std::vector<uint32_t> pixels =
            x_.WindowImage(Id(window), {area.x, area.y, area.width, area.height});
        for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }
    bool HoldsKeyboardFocus(const platform::Form& form, const platform::TextBox&) override {
        return x_.InputFocus() == platform::qt::NativeWindowId(form);
    }
    bool HasKeyboard(WindowRef window) override { return x_.InputFocus() == Id(window); }
    // Compared where the window manager stacks them: their frames among the root's
    // children.
    bool Above(WindowRef upper, WindowRef lower) override {
        const std::vector<uint32_t> stack = x_.StackingOrder();
        const auto upperAt = std::find(stack.begin(), stack.end(), x_.TopLevelOf(Id(upper)));
        const auto lowerAt = std::find(stack.begin(), stack.end(), x_.TopLevelOf(Id(lower)));
        return Viewable(upper) && Viewable(lower) && upperAt != stack.end() &&
               lowerAt != stack.end() && upperAt > lowerAt;
    }
    void SyncWithWindowManager() override {
        EXPECT_TRUE(x_.SyncWithWindowManager()) << "the window manager did not answer";
    }
    bool AnotherProgramHasKeyboard() override { return editor_ != 0 && x_.InputFocus() == editor_; }
    std::optional<bool> MenuOpen() override {
        return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
    }
    bool KeysFollowTheKeyboard() override { return true; }

    void PressKey(platform::TextBox&, const KeyStroke& key) override {
        Xdotool(std::string("key ") + key.sName);
    }
    // Each character gets a keycode of its own first, as xdotool's own typing
    // remaps one keycode back and forth, and the program reads its keys late.
    void Type(platform::TextBox&, const std::string& sText) override {
        std::string sKeys;
        for (char32_t c : QString::fromStdString(sText).toUcs4()) {
            ASSERT_NE(x_.BindKeysym(xprobe::XProbe::KeysymOf(c)), 0) << "no spare keycode";
            sKeys += ' ';  // not `" " + name`: a false -Wrestrict of GCC 12 at -O2
            sKeys += xprobe::XProbe::KeysymName(c);
        }
        Xdotool("key" + sKeys);
    }
    void MouseDown(platform::Form& form, int32_t nButton, double nX, double nY) override {
        ClickAt(form, XButton(nButton), nX, nY);
    }
    void Click(platform::Form& form, platform::CommandButton&, double nX, double nY) override {
        ClickAt(form, 1, nX, nY);
    }
    void RequestClose(platform::Form& form) override {
        x_.RequestClose(platform::qt::NativeWindowId(form));
    }
    void ChooseInNextMenu(platform::MenuItem&, std::vector<std::string> path) override {
        chooser_.Arm(std::move(path));
    }
    std::vector<std::vector<SeenEntry>> MenuSeen() override { return chooser_.Seen(); }
    // The other program is a plain window of another X client, which the window
    // manager manages and activates (asked again now and then, as a loaded window
    // manager may drop a request).
    bool PutKeyboard(KeyboardPlace place) override {
        using Nobodys = xprobe::XProbe::NobodysPlace;
        switch (place) {
            case KeyboardPlace::NoWindow:
                return x_.PutFocus(Nobodys::NoWindow);
            case KeyboardPlace::PointerRoot:
                return x_.PutFocus(Nobodys::PointerRoot);
            case KeyboardPlace::Root:
                return x_.PutFocus(Nobodys::Root);
            case KeyboardPlace::WindowManagersOwn:
                return x_.PutFocus(Nobodys::WindowManagersOwn);
            case KeyboardPlace::AnotherProgram:
                break;
        }
        EndAnotherProgram();
        editor_ = x_.MapForeignWindow(100, 100, 400, 300);
        EXPECT_TRUE(WaitFor([&] { return x_.TopLevelOf(editor_) != editor_; }, 10000))
            << "the other program's window was never managed";
        int nTries = 0;
        return WaitFor(
            [&] {
                if (nTries++ % 100 == 0)
                    x_.Activate(editor_);
                return x_.InputFocus() == editor_;
            },
            10000);
    }
    void EndAnotherProgram() override {
        if (editor_ != 0)
            x_.Destroy(editor_);
        editor_ = 0;
    }
    void AnswerMessageBoxes() override { answerer_.Start(); }
    std::vector<SeenMessageBox> MessageBoxesSeen() override { return answerer_.Seen(); }

    bool WaitFor(const std::function<bool()>& condition, int nDeadlineMs) override {
        const auto end = Clock::now() + std::chrono::milliseconds(nDeadlineMs);
        do {
            platform::DoEvents();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (Clock::now() < end);
        return false;
    }
    bool WaitWithoutYield(const std::function<bool()>& condition) override {
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (Clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool SetClock(uint32_t) override { return false; }
    uint32_t SleepSlackMs() override { return 500; }

  private:
    static uint32_t Id(WindowRef window) { return static_cast<uint32_t>(window); }

    void ClickAt(platform::Form& form, int nXButton, double nX, double nY) {
        const auto origin = Geometry(WindowOf(form));
        ASSERT_TRUE(origin) << "the form has no window";
        // The game's twips to the screen's device pixels.
        const int f = DesktopScale();
        const int x = origin->x + static_cast<int>(nX / platform::TwipsPerPixelX() * f);
        const int y = origin->y + static_cast<int>(nY / platform::TwipsPerPixelY() * f);
        Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
                std::to_string(nXButton));
    }

    xprobe::XProbe x_;
    uint32_t editor_ = 0;  // the other program's window
    MenuChooser chooser_;
    MessageBoxAnswerer answerer_;
};

}  // namespace

Probe& TheProbe() {
    static QtProbe probe;
    return probe;
}

}  // namespace contract
