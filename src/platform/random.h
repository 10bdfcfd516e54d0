// The program's one random generator.
#pragma once

namespace platform {

// Re-seeds from a high-resolution clock mixed with a counter, so two re-seeds in
// the same millisecond never repeat a sequence.
void Randomize();

// Uniform in [0, 1), single precision.
float Rnd();

}  // namespace platform
