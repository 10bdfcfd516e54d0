// The probe of the headless backend: it reads the recorded state and queues the
// user's input.
#include <map>

#include "contract_probe.h"
#include "platform/clock.h"
#include "platform/headless/test_view.h"

namespace contract {

namespace {

namespace hl = platform::headless;

// The handle is only compared with the addresses of the live forms and never followed, so one kept
// from a destroyed form is harmless to ask about and gives null.
const platform::Form* LiveForm(WindowRef window) {
    for (const platform::Form* form : hl::LiveForms())
        if (reinterpret_cast<WindowRef>(form) == window)
            return form;
    return nullptr;
}

// Looks only at direct children, and skips hidden ones since a user could not pick them. Of two
// visible entries with the same caption the first wins.
platform::MenuItem* Find(platform::MenuItem& menu, const std::string& sCaption) {
    for (platform::MenuItem* item : menu.Children())
        if (item->Visible() && item->Caption() == sCaption)
            return item;
    return nullptr;
}

std::vector<SeenEntry> Shown(const platform::MenuItem& menu) {
    std::vector<SeenEntry> entries;
    for (const platform::MenuItem* item : menu.Children())
        if (item->Visible())
            entries.push_back({item->Caption(), item->Checked()});
    return entries;
}

class HeadlessProbe : public Probe {
  public:
    void SetUpDesktop() override {
        hl::Reset();
        // The work area ends at 800 - 30 = 770, leaving the taskbar's strip; WorkAreaBottom
        // returns the same number and must change with it. At 15 twips to the pixel, 3000 twips
        // make 200 pixels.
        hl::SetScreen({.nWidthPx = 1280,
                       .nHeightPx = 800,
                       .nWorkAreaTopPx = 0,
                       .nWorkAreaBottomPx = 770,
                       .nTwipsPerPixel = 15,
                       .nCaptionPx = 19});
    }

    // A form's address is its handle; LiveForm tells whether it is still there.
    WindowRef WindowOf(const platform::Form& form) override {
        return reinterpret_cast<WindowRef>(&form);
    }
    bool Viewable(WindowRef window) override {
        const platform::Form* form = LiveForm(window);
        return form != nullptr && hl::Inspect(*form).bVisible;
    }
    std::optional<PixelRect> Geometry(WindowRef window) override {
        const platform::Form* form = LiveForm(window);
        if (form == nullptr)
            return std::nullopt;
        const hl::FormState s = hl::Inspect(*form);
        return PixelRect{s.nLeftPx, s.nTopPx, s.nWidthPx, s.nHeightPx};
    }
    std::optional<std::vector<platform::RECT>> Outline(WindowRef window) override {
        const platform::Form* form = LiveForm(window);
        // Gives nullopt both for a form that is gone and for one without an outline.
        return form != nullptr ? hl::Inspect(*form).outline : std::nullopt;
    }
    bool SkipsTaskbar(WindowRef window) override {
        const platform::Form* form = LiveForm(window);
        return form != nullptr && hl::Inspect(*form).bSkipTaskbar;
    }
    bool SkipsPager(WindowRef window) override {
        const platform::Form* form = LiveForm(window);
        return form != nullptr && hl::Inspect(*form).bSkipPager;
    }
    // A hidden or destroyed form counts as not managed, which is what ShowAndWait waits to see
    // end. Overlay is never reported here.
    TaskbarView Taskbar(WindowRef window) override {
        if (!Viewable(window))
            return TaskbarView::NotManaged;
        return SkipsTaskbar(window) ? TaskbarView::Skipped : TaskbarView::Listed;
    }
    int32_t WorkAreaBottom() override { return 770; }
    // With a factor of 1 the fixture's OnScreen leaves every number as it is.
    int DesktopScale() override { return 1; }
    std::vector<uint32_t> ScreenPixels(const PixelRect&) override { return {}; }
    std::vector<uint32_t> WindowPixels(WindowRef, const PixelRect&) override { return {}; }
    bool HoldsKeyboardFocus(const platform::Form&, const platform::TextBox& box) override {
        return hl::Inspect(box).bFocus;
    }
    bool HasKeyboard(WindowRef window) override {
        const platform::Form* form = LiveForm(window);
        return form != nullptr && hl::Inspect(*form).bActive;
    }
    bool Above(WindowRef upper, WindowRef lower) override {
        if (!Viewable(upper) || !Viewable(lower))
            return false;
        // LiveForm cannot give null here, because both windows have just passed Viewable.
        return hl::Inspect(*LiveForm(upper)).nStackOrder >
               hl::Inspect(*LiveForm(lower)).nStackOrder;
    }
    void SyncWithWindowManager() override {}
    // Headless there is no other program, and no place of nobody's.
    bool AnotherProgramHasKeyboard() override { return false; }
    // Cases that need a menu to stay open skip themselves on nullopt.
    std::optional<bool> MenuOpen() override { return std::nullopt; }
    bool KeysFollowTheKeyboard() override { return false; }

    void PressKey(platform::TextBox& box, const KeyStroke& key) override {
        // The key goes straight to this box by its code and shift state, whatever has the focus;
        // the stroke's name is not used. This is why KeysFollowTheKeyboard is false.
        hl::QueueKeyDown(box, key.nKeyCode, key.nShift);
    }
    void Type(platform::TextBox& box, const std::string& sText) override {
        hl::QueueTyping(box, sText);
    }
    void MouseDown(platform::Form& form, int32_t nButton, double nX, double nY) override {
        hl::QueueMouseDown(form, nButton, nX, nY);
    }
    void Click(platform::Form&, platform::CommandButton& button, double, double) override {
        hl::QueueClick(button);
    }
    void RequestClose(platform::Form& form) override { hl::QueueCloseRequest(form); }
    // Walks the path now, not when the menu opens, so seen_ holds the entries as they are at this
    // call. For a path of one caption it records the root's entries, then queues the item found.
    // An empty path records nothing and queues the root itself.
    void ChooseInNextMenu(platform::MenuItem& root, std::vector<std::string> path) override {
        seen_.clear();
        platform::MenuItem* level = &root;
        for (const std::string& sCaption : path) {
            seen_.push_back(Shown(*level));
            level = level ? Find(*level, sCaption) : nullptr;
            // A caption not found among the visible entries ends the walk: the levels seen so far
            // stay recorded, and null is queued as the choice.
            if (level == nullptr)
                break;
        }
        hl::QueueMenuChoice(level);
    }
    std::vector<std::vector<SeenEntry>> MenuSeen() override { return seen_; }
    bool PutKeyboard(KeyboardPlace) override { return false; }
    void EndAnotherProgram() override {}
    // Headless message boxes are OK-only boxes captioned "VPQ" that close at once.
    void AnswerMessageBoxes() override { nBoxesBefore_ = hl::MessageBoxes().size(); }
    std::vector<SeenMessageBox> MessageBoxesSeen() override {
        std::vector<SeenMessageBox> boxes;
        // Starts at the count noted by AnswerMessageBoxes: with 2 boxes before it and 5 now,
        // entries 2 to 4 are returned.
        for (size_t i = nBoxesBefore_; i < hl::MessageBoxes().size(); ++i)
            boxes.push_back({"VPQ", hl::MessageBoxes()[i], 1, false});
        return boxes;
    }

    // Virtual time runs on by 10 ms a round, as the frames of the game would move it.
    bool WaitFor(const std::function<bool()>& condition, int nDeadlineMs) override {
        // Each round yields, tests, and only then moves the clock, so a condition that already
        // holds costs one yield and no time, even with a deadline of 0. The default 10000 ms
        // allows 1001 rounds. What a handler throws in DoEvents passes through to the caller.
        for (int nWaited = 0; nWaited <= nDeadlineMs; nWaited += 10) {
            platform::DoEvents();
            if (condition())
                return true;
            hl::AdvanceClock(10);
        }
        return false;
    }
    // Looks once, since nothing could change here without a yield or a clock step.
    bool WaitWithoutYield(const std::function<bool()>& condition) override { return condition(); }
    bool SetClock(uint32_t nMilliseconds) override {
        hl::SetClock(nMilliseconds);
        return true;
    }
    uint32_t SleepSlackMs() override { return 1; }

  private:
    // Kept until the next ChooseInNextMenu clears it.
    std::vector<std::vector<SeenEntry>> seen_;
    size_t nBoxesBefore_ = 0;
};

}  // namespace

Probe& TheProbe() {
    // Built on the first call and shared by every case in the process, so its fields carry over
    // from one case to the next; SetUpDesktop does not clear them.
    static HeadlessProbe probe;
    return probe;
}

}  // namespace contract
