#include "savegame/save_screen.h"

#include "core/state.h"
#include "core/windows.h"
#include "platform/events.h"
#include "platform/platform.h"

namespace vx {

// Saving and loading are not built yet: the screen offers only Cancel, which
// does what the real screen's cancel button does.
Window& CreateSaveGameWindow() {
  if (Window* w = FindWindow(kSaveGameWindow)) return *w;
  Window& w = CreateWindow(kSaveGameWindow);
  w.BackColor = {85, 85, 187};
  Control& title = w.Add(kSaveTitleLabel, ControlKind::Label, 0, 24, 780, 36);
  title.Caption = "LOAD A GAME";
  title.Font = {"Courier New", 21.75, true};
  title.Alignment = Align::Center;
  title.BackTransparent = true;
  Control& cancel = AddButton(w, kSaveCancelButton, 330, 480, 120, 40, "CANCEL", {192, 192, 192}, true);
  cancel.OnClick = [] {
    if (Window* me = FindWindow(kSaveGameWindow)) HideWindow(*me);
    Screens.LoadingGame = false;
    Screens.SavingGame = false;
    Sys().ConfinePointer({});
  };
  return w;
}

void OpenSavedGames(bool saving) {
  (saving ? Screens.SavingGame : Screens.LoadingGame) = true;
  Sys().ShowPointer(true);
  Sys().MovePointer(512, 384);
  Sys().ConfinePointer({122, 107, 902, 662});
  Window& w = CreateSaveGameWindow();
  w[kSaveTitleLabel].Caption = saving ? "SAVE A GAME" : "LOAD A GAME";
  if (Control* button = w.Find(kSaveActionButton)) button->Caption = saving ? "SAVE" : "LOAD";
  if (Control* name = w.Find(kSaveFileNameBox); name && !saving) name->Text.clear();
  PlaceTopMost(w, 122, 107, 780, 555);
  DoEvents();
  if (Control* name = w.Find(kSaveFileNameBox); name && saving) SetFocus(w, name);
}

}  // namespace vx
