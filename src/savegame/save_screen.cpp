#include "savegame/save_screen.h"

#include "core/state.h"
#include "core/windows.h"
#include "platform/platform.h"

namespace vx {

// Saving and loading are not built yet: the screen offers only Cancel, which
// does what the real screen's cancel button does.
Window& CreateSaveGameWindow() {
  if (Window* w = FindWindow(kSaveGameWindow)) return *w;
  Window& w = CreateWindow(kSaveGameWindow);
  w.BackColor = {85, 85, 187};
  Control& title = w.Add("Title", ControlKind::Label, 0, 24, 780, 36);
  title.Caption = "LOAD A GAME";
  title.Font = {"Courier New", 21.75, true};
  title.Alignment = Align::Center;
  title.BackTransparent = true;
  Control& cancel = AddButton(w, "CancelButton", 330, 480, 120, 40, "CANCEL", {192, 192, 192}, true);
  cancel.OnClick = [] {
    if (Window* me = FindWindow(kSaveGameWindow)) HideWindow(*me);
    Screens.LoadingGame = false;
    Screens.SavingGame = false;
    Sys().ConfinePointer({});
  };
  return w;
}

}  // namespace vx
