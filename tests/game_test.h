// Base fixture: every test starts from a fresh game and a scripted platform,
// so test order never matters.
#pragma once

#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/scripted_platform.h"
#include "startup/resets.h"

namespace vx {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sys = &InstallScriptedPlatform();
    ResetAll();
  }
  ScriptedPlatform* sys = nullptr;
};

}  // namespace vx
