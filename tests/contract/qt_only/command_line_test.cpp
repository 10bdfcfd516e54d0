// Qt's own options (-display, -platform, -name, ...) are Qt's: the game's command
// line is what is left. CTest runs this once more with Qt options and game words.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/process.h"

namespace {

TEST(QtCommandLine, HoldsOnlyWhatIsNotQtsOwn) {
    const char* sExpected = std::getenv("VPQ_EXPECTED_COMMAND_LINE");
    EXPECT_EQ(platform::CommandLine(), sExpected ? sExpected : "");
}

}  // namespace
