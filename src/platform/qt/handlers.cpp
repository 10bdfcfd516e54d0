/*
 * Holds one pending exception for the process; RethrowHandlerFailure empties the slot before
 * throwing, so the same failure is not thrown twice.
 */
#include "platform/qt/handlers.h"

namespace platform::qt {

std::exception_ptr& PendingHandlerFailure() {
    static std::exception_ptr failure;
    return failure;
}

void RethrowHandlerFailure() {
    if (std::exception_ptr failure = std::exchange(PendingHandlerFailure(), nullptr))
        std::rethrow_exception(failure);
}

}  // namespace platform::qt
