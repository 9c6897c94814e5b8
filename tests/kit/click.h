// Test support: a left click in the middle of a window's control, as the
// mouse sends it. The caller lets the events run.
#pragma once

#include "core/windows.h"
#include "platform/platform.h"
#include "platform/scripted_platform.h"

namespace vx {

inline void ClickControl(ScriptedPlatform& sys, const Window& w, const Control& c) {
  const int x = w.Place.Left + c.Left + c.Width / 2, y = w.Place.Top + c.Top + c.Height / 2;
  sys.Mouse(EventType::MouseDown, x, y);
  sys.Mouse(EventType::MouseUp, x, y);
}

}  // namespace vx
