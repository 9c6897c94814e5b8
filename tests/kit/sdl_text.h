// Test support: the scripted platform with text drawn and measured by the
// SDL one, which needs no window for it, so pixel tests see the real fonts.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/scripted_platform.h"

namespace vx {

class TextBySdl : public ScriptedPlatform {
 public:
  void DrawText(Surface& dst, int x, int y, const std::string& text, const FontSpec& font, Color fg, const Color* bg,
                const Rect* clip) override {
    ScriptedPlatform::DrawText(dst, x, y, text, font, fg, nullptr, clip);  // keep the log, draw nothing
    sdl_->DrawText(dst, x, y, text, font, fg, bg, clip);
  }
  void MeasureText(const std::string& text, const FontSpec& font, int& w, int& h) override {
    sdl_->MeasureText(text, font, w, h);
  }

 private:
  std::unique_ptr<Platform> sdl_ = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return MakeSdlPlatform();
  }();
};

// Puts a TextBySdl in place of the platform and returns it.
inline TextBySdl& InstallTextBySdl() {
  auto t = std::make_unique<TextBySdl>();
  TextBySdl& p = *t;
  SetPlatform(std::move(t));
  return p;
}

}  // namespace vx
