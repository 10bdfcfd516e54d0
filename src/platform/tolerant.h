// Tolerant mode: a step that fails is abandoned without a message and the caller
// goes on with the next. The end of a game runs every step so, and the burst each
// of its window steps.
#pragma once

#include <exception>

namespace platform {

template <class tStep>
void Tolerant(tStep&& step) {
    try {
        step();
    } catch (const std::exception&) {
        // Abandoned; the next step runs.
    }
}

}  // namespace platform
