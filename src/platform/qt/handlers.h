// Calling the game's handlers and letting go of native objects, safely from
// inside their own events.
#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <utility>

namespace platform::qt {

// A failure of a handler is held here instead of unwinding through Qt's event
// loop (which cannot carry it); the yield that ran the handler throws it again
// once Qt has returned. After a failure no further handler runs until then.
std::exception_ptr& PendingHandlerFailure();
// Throws the held failure, if any, and forgets it.
void RethrowHandlerFailure();

// Calls a copy, so a handler that destroys the object holding it runs on safely.
template <class... Params, class... Args>
void CallHandler(const std::function<void(Params...)>& handler, Args&&... args) {
    if (PendingHandlerFailure())
        return;
    if (std::function<void(Params...)> copy = handler) {
        try {
            copy(std::forward<Args>(args)...);
        } catch (...) {
            PendingHandlerFailure() = std::current_exception();
        }
    }
}

// Cuts an object off from every connection and deletes it once control is back
// in an event loop (or the next DoEvents): it may be the sender of the event being
// handled right now.
inline void ReleaseLater(QObject* object) {
    if (object == nullptr)
        return;
    object->disconnect();
    object->deleteLater();
}

}  // namespace platform::qt
