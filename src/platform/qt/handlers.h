// Calling the game's handlers and letting go of native objects, safely from
// inside their own events.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

namespace platform::qt {

// Calls a copy, so a handler that destroys the object holding it runs on safely.
template <class... Params, class... Args>
void CallHandler(const std::function<void(Params...)>& handler, Args&&... args) {
    if (std::function<void(Params...)> copy = handler)
        copy(std::forward<Args>(args)...);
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
