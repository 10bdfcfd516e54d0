// While a popup menu is open, its own loop handles the game's other events (a
// balloon's timeout) and no yield follows their handlers: what a handler asked
// of the X server would wait in the queue until the menu closes. Inside the
// menu's loop it goes out as each handler ends.
#pragma once

namespace platform::qt::menu_loop {

// Marks the time a menu's loop runs, for as long as it lives.
class Running {
  public:
    Running();
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

// A handler has ended: inside a menu's loop, what it painted and asked of the X
// server reaches the server now; elsewhere the next yield sends it.
void HandlerEnded();

}  // namespace platform::qt::menu_loop
