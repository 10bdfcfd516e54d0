#include "platform/console.h"

namespace platform {

tUsageNotes UsageNotes() {
    return {"/usr/share/games/vpq/words/example.txt",
            "Qt's own options (-display DISPLAY, -platform xcb, -name NAME, ...) are Qt's.\n"
            "The README: /usr/share/doc/vpq/README.md.gz for the installed game, README.md\n"
            "in the sources (whose words/example.txt is the example list); the manual:\n"
            "man 6 vpq.\n"};
}

}  // namespace platform
