// Forms that move as one: the balloon's three pieces follow their speaker, and
// a player must never see one piece ahead of the others.
#pragma once

namespace platform {

// While one lives, the forms' moves and showings are held; when the last one
// ends they reach the window system at once, in one request where the system
// has one (Win32's DeferWindowPos), with nothing of the old pictures copied.
class MovedTogether {
  public:
    MovedTogether();
    ~MovedTogether();
    MovedTogether(const MovedTogether&) = delete;
    MovedTogether& operator=(const MovedTogether&) = delete;
};

}  // namespace platform
