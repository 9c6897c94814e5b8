#include "savegame/save_screen.h"

#include "core/state.h"
#include "platform/platform.h"

namespace vx {

// Saving and loading are not built yet: the screen offers only Cancel, which
// does what the real screen's cancel button does.
Window& CreateSaveGameWindow() {
  if (Window* w = FindWindow("frmSaveGame")) return *w;
  Window& w = CreateWindow("frmSaveGame");
  w.BackColor = {85, 85, 187};
  Control& title = w.Add("Title", ControlKind::Label, 0, 24, 780, 36);
  title.Caption = "LOAD A GAME";
  title.Font = {"Courier New", 21.75, true};
  title.Alignment = Align::Center;
  title.BackTransparent = true;
  Control& cancel = w.Add("CancelButton", ControlKind::Button, 330, 480, 120, 40);
  cancel.Caption = "CANCEL";
  cancel.IsDefault = true;
  cancel.ForeColor = {0, 0, 0};
  cancel.BackColor = {192, 192, 192};
  cancel.OnClick = [] {
    if (Window* me = FindWindow("frmSaveGame")) HideWindow(*me);
    Screens.LoadingGame = false;
    Screens.SavingGame = false;
    Sys().ConfinePointer({});
  };
  return w;
}

}  // namespace vx
