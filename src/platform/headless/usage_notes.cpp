/*
 * Supplies the headless backend's usage notes as fixed text, independent of session state.
 */
#include "platform/console.h"

namespace platform {

tUsageNotes UsageNotes() {
    return {"words/example.txt", "The headless backend, for tests: it shows nothing.\n"};
}

}  // namespace platform
