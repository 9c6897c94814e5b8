#include "player/new_player.h"

#include "core/state.h"
#include "platform/events.h"

namespace vx {

// Character creation is not built yet: the screen says so and leads back to
// the start menu.
Window& CreateNewPlayerWindow() {
  if (Window* w = FindWindow("frmNewPlayer")) return *w;
  Window& w = CreateWindow("frmNewPlayer");
  w.BackColor = {128, 128, 128};
  Control& l = w.Add("Notice", ControlKind::Label, 312, 300, 400, 24);
  l.Caption = "A new adventurer is still being written.";
  l.BackTransparent = true;
  l.Font = {"Arial", 14, true};
  Control& back = w.Add("BackButton", ControlKind::Button, 452, 400, 120, 40);
  back.Caption = "Back";
  back.IsDefault = true;
  back.ForeColor = {0, 0, 0};
  back.BackColor = {192, 192, 192};
  back.OnClick = [] {
    Screens.CreatingPlayer = false;
    Screens.AtStartMenu = true;
    if (Window* me = FindWindow("frmNewPlayer")) HideWindow(*me);
    if (Window* menu = FindWindow("frmStartMenu")) ShowWindow(*menu);
  };
  return w;
}

}  // namespace vx
