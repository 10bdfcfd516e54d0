// The end message: a window cut to two lines of lettering, in one solid colour.
#pragma once

#include "platform/form.h"

struct tFrmMessage : platform::Form {
    tFrmMessage();
};

tFrmMessage& frmMessage();
void UnloadFrmMessage();
