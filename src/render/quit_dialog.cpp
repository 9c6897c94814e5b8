/*
 * Builds the quit confirmation window and opens it over the play field; kQuitDialog ties its open
 * flag, opening and closing into one Screen. OpenQuitDialog creates the window when it does not
 * yet exist and sets Screens.ExitOpen. It then holds the pointer inside the dialog and gives NO
 * the focus. NO hides the window, clears the flag and redraws the view; YES releases the keyboard
 * and asks the program to end.
 */
#include "render/quit_dialog.h"

#include "core/state.h"
#include "core/windows.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "render/playfield.h"

namespace vx {

void CreateQuitDialog() {
  // The window is built only once; later opens reuse it.
  if (FindWindow(kExitWindow)) return;
  Window& x = CreateWindow(kExitWindow);
  x.Place = {380, 250, 380 + 312, 250 + 175};
  x.BackColor = {212, 208, 200};
  FontSpec sys{"System", 9.75, true};
  Control& l = x.Add("Label1", ControlKind::Label, 48, 48, 240, 20);
  l.Caption = "Are you sure you want to quit ?";
  l.Font = sys;
  l.ForeColor = {0, 0, 0};
  l.BackTransparent = true;
  Control& no = AddButton(x, kQuitNoButton, 32, 120, 81, 33, "NO", {212, 208, 200}, true);
  no.Font = sys;
  no.OnClick = [] {
    Input.NoKeyPending = true;
    if (Window* w = FindWindow(kExitWindow)) HideWindow(*w);
    Screens.ExitOpen = false;
    MakePlayfield();
    DoEvents();
    BlitPrimSurf();
    Sys().ShowPointer(false);
  };
  Control& yes = AddButton(x, kQuitYesButton, 192, 120, 81, 33, "YES", {192, 192, 192}, false);
  yes.Font = sys;
  yes.OnClick = [] {
    UnacquireKeyboard();
    // The program's one orderly end, as closing the window asks for it.
    RequestQuit();
  };
}

void OpenQuitDialog() {
  CreateQuitDialog();
  Window& dialog = *FindWindow(kExitWindow);
  Screens.ExitOpen = true;
  Sys().MovePointer(512, 384);
  // The same rectangle as x.Place, so the pointer cannot leave the dialog while it is open.
  Sys().ConfinePointer({380, 250, 692, 425});
  Sys().ShowPointer(true);
  // NO is the default button and has the focus: Enter and Space answer it.
  SetFocus(dialog, &dialog[kQuitNoButton]);
  PlaceTopMost(dialog, 380, 250, 312, 175);
}

namespace {

bool IsOpen() { return Screens.ExitOpen; }

// Used by the Screen entry; it clears the flag as NO does, but without NO's redraw and pointer
// hiding.
void Close() {
  Screens.ExitOpen = false;
  HideScreenWindow(kExitWindow);
}

}  // namespace

const Screen kQuitDialog{
    .Window = kExitWindow,
    .IsOpen = IsOpen,
    .HoldsKeys = true,
    .Open = OpenQuitDialog,
    .Close = Close,
};

}  // namespace vx
