// The headless window system's own state, shared by its source files. Two kinds:
// the session (clock, queues, logs, random generator), which Reset renews, and the
// registries of live objects, which outlive a Reset as the objects do.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/control_place.h"
#include "platform/handlers.h"
#include "platform/headless/test_view.h"
#include "platform/numbers.h"
#include "platform/picture.h"

namespace platform::headless {

// A queued input event: `deliver` looks its target up when it runs, so an event
// for an object destroyed in the meantime is dropped.
struct PendingInput {
    uint64_t nSequence;
    std::function<void()> deliver;
};

struct Session {
    ScreenSetup screen;
    uint32_t nClock = 0;
    std::vector<uint32_t> sleepLog;
    int64_t nYields = 0;
    std::function<void()> yieldHook;

    std::deque<PendingInput> input;
    std::deque<MenuItem*> menuChoices;
    int64_t nPopupMenus = 0;

    uint64_t nRandomState = 1;
    std::deque<float> scriptedRandom;
    int64_t nRandomizes = 0;

    bool bFailNextSetWindowRgn = false;

    std::optional<std::string> commandLine;
    std::vector<std::string> messageBoxes;
    std::optional<Picture> applicationIcon;
};
Session& TheSession();

// Live objects of one kind by id, oldest first. Ids are never reused, so a stale
// id finds nothing even when a new object sits at the old address.
template <class T>
class Registry {
  public:
    uint64_t Add(T& object);
    void Remove(uint64_t nId) { byId_.erase(nId); }
    T* Find(uint64_t nId) const {
        auto it = byId_.find(nId);
        return it == byId_.end() ? nullptr : it->second;
    }
    uint64_t IdOf(const T& object) const {
        for (auto& [nId, p] : byId_)
            if (p == &object)
                return nId;
        return 0;
    }
    std::vector<T*> InOrder() const {
        std::vector<T*> all;
        for (auto& entry : byId_) all.push_back(entry.second);
        return all;
    }

  private:
    std::map<uint64_t, T*> byId_;
};

uint64_t NextObjectId();  // 0 is never handed out

// Adds typed text to the box as far as its length cap lets it.
void EnterText(TextBox& box, const std::string& sTyped);

template <class T>
uint64_t Registry<T>::Add(T& object) {
    const uint64_t nId = NextObjectId();
    byId_.emplace(nId, &object);
    return nId;
}

struct LiveObjects {
    Registry<Form> forms;
    Registry<TextBox> textBoxes;
    Registry<CommandButton> buttons;
    Registry<Timer> timers;
    uint64_t nFocusId = 0;       // the control holding the keyboard focus; 0: none
    uint64_t nActiveFormId = 0;  // the dialog last shown or brought to the front
    int64_t nStackTop = 0;       // the stack order of the form shown last
};
LiveObjects& Live();

// A destroyed control takes the focus with it.
inline void ReleaseFocus(uint64_t nControlId) {
    if (Live().nFocusId == nControlId)
        Live().nFocusId = 0;
}

// A control's place, rounded to whole twips like a form's.
struct TwipsBox {
    int32_t nLeft = 0, nTop = 0, nWidth = 0, nHeight = 0;
};
inline TwipsBox RoundedBox(const tControlPlace& place) {
    return {RoundHalfEven(place.nLeft), RoundHalfEven(place.nTop), RoundHalfEven(place.nWidth),
            RoundHalfEven(place.nHeight)};
}

// The two halves of DoEvents after its hook.
void DeliverQueuedInput();
void FireDueTimers();

}  // namespace platform::headless
