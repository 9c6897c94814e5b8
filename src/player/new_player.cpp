#include "player/new_player.h"

#include "core/state.h"
#include "core/windows.h"
#include "platform/events.h"

namespace vx {

// Character creation is not built yet: the screen says so and leads back to
// the start menu.
Window& CreateNewPlayerWindow() {
  if (Window* w = FindWindow(kNewPlayerWindow)) return *w;
  Window& w = CreateWindow(kNewPlayerWindow);
  w.BackColor = {128, 128, 128};
  Control& l = w.Add("Notice", ControlKind::Label, 312, 300, 400, 24);
  l.Caption = "A new adventurer is still being written.";
  l.BackTransparent = true;
  l.Font = {"Arial", 14, true};
  Control& back = AddButton(w, "BackButton", 452, 400, 120, 40, "Back", {192, 192, 192}, true);
  back.OnClick = [] {
    Screens.CreatingPlayer = false;
    Screens.AtStartMenu = true;
    if (Window* me = FindWindow(kNewPlayerWindow)) HideWindow(*me);
    if (Window* menu = FindWindow(kStartMenuWindow)) ShowWindow(*menu);
  };
  return w;
}

}  // namespace vx
