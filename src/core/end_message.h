// The end message: a window cut to two lines of lettering, in one solid colour.
#pragma once

#include "platform/form.h"

struct tEndMessage : platform::Form {
    tEndMessage();
};

tEndMessage& EndMessage();
void UnloadEndMessage();
