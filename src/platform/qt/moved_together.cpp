// The X server gets the three configure requests in one flush at the yield;
// nothing is held here.
#include "platform/moved_together.h"

namespace platform {

MovedTogether::MovedTogether() = default;
MovedTogether::~MovedTogether() = default;

}  // namespace platform
