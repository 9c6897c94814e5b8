#include "monsters/turn.h"

#include "core/state.h"
#include "core/vb.h"
#include "platform/display.h"
#include "core/timers.h"
#include "platform/keyboard.h"
#include "render/playfield.h"

namespace vx {

void LevelObjects() {
  const bool held = Cmd.GetMode || Cmd.CloseMode || Cmd.OpenMode || Cmd.QuaffMode || Cmd.WieldMode || Cmd.DropMode ||
                    Cmd.WentDown || Cmd.WentUp || Cmd.CastMode || Cmd.TunnelMode || Screens.InventoryOpen ||
                    Screens.ShopOpen || Screens.HelpOpen;
  if (!held) {
    MainTimers().Timer1.SetEnabled(false);
    World.Turn = Clamp32(static_cast<long long>(World.Turn) + 1);
    // The monsters do not move yet: only the turn passes.
  }
  MakePlayfield();
  BlitPrimSurf();
  MainTimers().Timer1.SetEnabled(true);
}

void ResetDisplayFlags() {
  View.WholeMapKnown = false;
  View.RecentreLevel = true;
  Input.NoKeyPending = true;
}

}  // namespace vx
