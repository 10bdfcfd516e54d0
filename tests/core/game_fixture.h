// A fresh game world for each test: a reset headless window system, the game's
// variables at their starting values and no form left over from another test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/form.h"
#include "platform/headless/test_view.h"
#include "platform/text_box.h"

class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  public:
    // A screen of 1024 x 768 pixels at 15 twips per pixel with a 30-pixel taskbar:
    // 15360 twips wide, taskbar top 11070, strip top 10575.
    static constexpr int32_t kScreenWidth = 15360;
    static constexpr int32_t kTaskbarTop = 11070;
    static constexpr int32_t kStripTop = kTaskbarTop - 495;

  protected:
    // Runs Main until the process ends; returns its exit status.
    int RunMain(const std::string& sCommandLine = "");

    // Plays one frame of the loop as Main does.
    void Frame();

    // Calls `hook` at every yield, as a player acting between frames.
    void OnEveryYield(std::function<void()> hook);
};

namespace headless = platform::headless;
