// The contract cases run on whichever backend the binary is linked with.
#include <gtest/gtest.h>

#include "platform/process.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::StartUp(argc, argv);
    return RUN_ALL_TESTS();
}
