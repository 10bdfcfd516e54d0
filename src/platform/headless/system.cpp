#include "platform/headless/system.h"

namespace platform::headless {

Session& TheSession() {
    static Session session;
    return session;
}

LiveObjects& Live() {
    // Never destroyed: forms held in the program's own globals may go after it at
    // exit, and must still find the registry they leave.
    static LiveObjects* const live = new LiveObjects;
    return *live;
}

uint64_t NextObjectId() {
    static uint64_t nLastId = 0;
    return ++nLastId;
}

void Reset() {
    TheSession() = Session{};
}

}  // namespace platform::headless
