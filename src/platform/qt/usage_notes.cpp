/*
 * Supplies this platform's part of the usage text: the example list's path, then notes on Qt's
 * options and where to read more.
 */
#include "platform/console.h"

namespace platform {

tUsageNotes UsageNotes() {
    return {"/usr/share/games/vpq/words/example.txt",
            "Qt's own options (-display DISPLAY, -platform\n"
            "xcb, -name NAME, ...) are Qt's.\n"
            "\n"
            "More in the README: for the installed game\n"
            "/usr/share/doc/vpq/README.md.gz, in the sources\n"
            "README.md (beside words/example.txt, the example\n"
            "list); and in the manual: man 6 vpq\n"};
}

}  // namespace platform
