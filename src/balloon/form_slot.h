// Where a form of the game lives: loaded at its first use, destroyed by Unload, and
// loaded anew, with its designed properties, at the next use.
#pragma once

#include <cstdlib>
#include <memory>

template <class tForm>
class tFormSlot {
  public:
    static tForm& Get() {
        if (!form_) {
            form_ = std::make_unique<tForm>();
            CloseAtExit();
        }
        return *form_;
    }
    static bool IsLoaded() { return form_ != nullptr; }
    static void Unload() { form_.reset(); }

  private:
    // The slot itself is destroyed after the window system's own state, which came
    // into being with the first form. A handler registered once that state exists
    // runs before it is torn down, so the form goes while it still can.
    static void CloseAtExit() {
        static const bool bRegistered = (std::atexit(Unload), true);
        (void)bRegistered;
    }

    static inline std::unique_ptr<tForm> form_;
};
