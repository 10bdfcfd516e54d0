// The vpq executable: connects to the window system and hands over to Main.
#include "core/game_loop.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    platform::StartUp(argc, argv);
    Main();
}
