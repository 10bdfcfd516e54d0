/*
 * Parks at most one handler exception in a function-local static until the yield that ran the
 * handler takes it out.
 */
#include "platform/handlers.h"

namespace platform {

namespace {

std::exception_ptr& HeldFailure() {
    static std::exception_ptr failure;
    return failure;
}

}  // namespace

bool HandlerFailed() {
    return HeldFailure() != nullptr;
}

void HoldHandlerFailure(std::exception_ptr failure) {
    if (!HeldFailure())
        HeldFailure() = std::move(failure);
}

void RethrowHandlerFailure() {
    // Emptied before the throw; otherwise CallHandler would skip each later handler.
    if (std::exception_ptr failure = std::exchange(HeldFailure(), nullptr))
        std::rethrow_exception(failure);
}

}  // namespace platform
