// Every headless test starts from a fresh window system.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/test_view.h"

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::headless::Reset(); }
};
