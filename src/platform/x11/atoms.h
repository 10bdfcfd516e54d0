// Every X atom a program names, looked up once a connection. The game's own are
// asked in one batch at start-up, so that no frame ever waits on the server for
// an atom; any other name is asked at its first use, then known.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace platform::x11 {

// Looks up every atom the game names, in one batch (every request first, then
// every reply: one wait on the server, not one an atom).
void InternAtoms(xcb_connection_t* c);
// The atom of this name (0 when there is no connection).
uint32_t AtomNamed(xcb_connection_t* c, const char* name);
// The names of these atoms, asked in one batch; one the server does not know
// is left out.
std::vector<std::string> AtomNames(xcb_connection_t* c, const std::vector<uint32_t>& atoms);
// Forgets the atoms of a connection about to be closed.
void ForgetAtoms(xcb_connection_t* c);

}  // namespace platform::x11
