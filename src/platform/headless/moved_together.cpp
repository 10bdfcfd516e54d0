// Headless, every move is seen at once anyway.
#include "platform/moved_together.h"

namespace platform {

MovedTogether::MovedTogether() = default;
MovedTogether::~MovedTogether() = default;

}  // namespace platform
