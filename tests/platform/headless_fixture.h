// Every headless test starts from a fresh window system.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/inspect.h"

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::headless::Reset(); }
};
