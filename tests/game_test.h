// Base fixture: every test starts from a fresh game and a scripted platform,
// so test order never matters.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "platform/scripted_platform.h"
#include "platform/sound.h"
#include "render/messages.h"
#include "startup/resets.h"

namespace vx {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sys = &InstallScriptedPlatform();
    ResetAll();
  }
  ScriptedPlatform* sys = nullptr;

 public:
  // The messages shown, top line first, without the empty ones; in colour
  // each reads "text|Colour".
  static std::vector<std::string> MessagesShown() { return LinesInUse(false); }
  static std::vector<std::string> MessagesShownInColour() { return LinesInUse(true); }
  // Whether a line reads `text` (in `colour`, when one is given).
  static bool WasShown(const std::string& text, const std::string& colour = {}) {
    for (const MessageLine& l : MessageLines)
      if (!l.Text.empty() && l.Text == text && (colour.empty() || l.Colour == colour)) return true;
    return false;
  }
  // The lowest line in use and its colour; "" when none is.
  static std::string LastMessage() { return LastLine().Text; }
  static std::string LastColour() { return LastLine().Colour; }

  // How often the sound of `event` was played.
  int TimesPlayed(const std::string& event) const {
    int n = 0;
    for (int id : sys->played) n += id == SoundBufferFor(event);
    return n;
  }
  bool WasPlayed(const std::string& event) const { return TimesPlayed(event) > 0; }

 private:
  static std::vector<std::string> LinesInUse(bool withColour) {
    std::vector<std::string> lines;
    for (const MessageLine& l : MessageLines)
      if (!l.Text.empty()) lines.push_back(withColour ? l.Text + "|" + l.Colour : l.Text);
    return lines;
  }
  static MessageLine LastLine() {
    MessageLine last;
    for (const MessageLine& l : MessageLines)
      if (!l.Text.empty()) last = l;
    return last;
  }
};

}  // namespace vx
