// Calling the game's handlers from inside the window system's own frames.
//
// A handler runs while the system is in the middle of delivering an event (a
// window procedure under DispatchMessageW, a menu or message-box loop, Qt's event
// loop). An exception must never unwind through those frames: Windows may swallow
// it at the kernel boundary or end the process, and Qt cannot carry it. So a
// handler's failure is held here, no further handler runs, and the call that
// handed control to the system (the yield, the menu, the message box) throws it
// again once the system has returned.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace platform {

// Whether a handler's failure is waiting to be thrown again.
bool HandlerFailed();
// Holds the failure of the handler being called; the first one wins.
void HoldHandlerFailure(std::exception_ptr failure);
// Throws the held failure, if any, and forgets it.
void RethrowHandlerFailure();

// Calls a copy, so a handler that destroys the object holding it runs on safely.
template <class... Params, class... Args>
void CallHandler(const std::function<void(Params...)>& handler, Args&&... args) {
    if (HandlerFailed())
        return;
    if (std::function<void(Params...)> copy = handler) {
        try {
            copy(std::forward<Args>(args)...);
        } catch (...) {
            HoldHandlerFailure(std::current_exception());
        }
    }
}

}  // namespace platform
