#include "render/story.h"

#include "core/state.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "render/playfield.h"
#include "render/status_panel.h"

namespace vx {

void FadeIn() {
  DoEvents();
  Screens.FadeInRunning = true;
  ShowWindow(ZandrekWin());
  MakePlayfield();
  PlaySound("Arrival");
  // The view appears at once: the dissolve of the oldest systems is not kept.
  MakePlayfield();
  BlitPrimSurf();
  Screens.FadeInRunning = false;
}

}  // namespace vx
