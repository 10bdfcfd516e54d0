#include "platform/headless/system.h"

namespace platform::headless {

Session& TheSession() {
    static Session session;
    return session;
}

LiveObjects& Live() {
    static LiveObjects live;
    return live;
}

uint64_t NextObjectId() {
    static uint64_t nLastId = 0;
    return ++nLastId;
}

void Reset() {
    TheSession() = Session{};
}

}  // namespace platform::headless
