// Where a form of the game lives: loaded at its first use, destroyed by Unload, and
// loaded anew, with its designed properties, at the next use.
#pragma once

#include <cstdlib>
#include <memory>

namespace platform {

template <class tForm>
class tFormSlot {
  public:
    static tForm& Get() {
        retired_.reset();
        if (!form_) {
            form_ = std::make_unique<tForm>();
            CloseAtExit();
        }
        return *form_;
    }
    static bool IsLoaded() { return form_ != nullptr; }
    static void Unload() {
        retired_.reset();
        form_.reset();
    }
    // Unloading from one of the form's own handlers must not destroy the control
    // whose handler is running: the form is hidden at once and destroyed at the
    // next use (or at exit).
    static void UnloadFromOwnHandler() {
        if (form_) {
            form_->Hide();
            retired_ = std::move(form_);
        }
    }

  private:
    // The slot itself is destroyed after the window system's own state, which came
    // into being with the first form. A handler registered once that state exists
    // runs before it is torn down, so the form goes while it still can.
    static void CloseAtExit() {
        static const bool bRegistered = (std::atexit(Unload), true);
        (void)bRegistered;
    }

    static inline std::unique_ptr<tForm> form_;
    static inline std::unique_ptr<tForm> retired_;
};

}  // namespace platform
