// The explosion's window: borderless, covering the screen down to the taskbar.
// Its outline is the burst's squares; its back colour is their colour. Every burst
// makes a new instance and closes it when the burst ends.
#pragma once

#include "platform/form.h"

class tBurstWindow : public platform::Form {
  public:
    tBurstWindow();
};
