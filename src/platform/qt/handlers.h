// Letting go of native objects safely from inside their own events; the game's
// handlers are called through the shared CallHandler.
#pragma once

#include <QObject>
#include <QPointer>

#include "platform/handlers.h"

namespace platform::qt {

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
