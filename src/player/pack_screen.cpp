#include "player/pack_screen.h"

#include "core/state.h"
#include "core/timers.h"
#include "core/windows.h"
#include "player/pack_commands.h"

namespace vx {

PackScreenState PackScreen;

namespace {

// The pack lets through up and down, Space, Esc, the letters A to K (the
// worn slots of take-off mode) and the keys that only pass the turn.
constexpr std::string_view kBlocks[] = {
    "DIK_LEFT",  "DIK_NUMPAD4", "DIK_RIGHT", "DIK_NUMPAD6", "DIK_NUMPAD5", "DIK_NUMPAD7", "DIK_NUMPAD9",
    "DIK_NUMPAD1", "DIK_NUMPAD3", "DIK_L",   "DIK_M",       "DIK_O",       "DIK_P",       "DIK_Q",
    "DIK_R",     "DIK_S",       "DIK_T",     "DIK_U",       "DIK_W",       "DIK_GRAVE",   "DIK_1  On main keyboard",
    "DIK_F1",    "DIK_F2",      "DIK_F5",    "DIK_F8",      "DIK_LCTRL",   "DIK_RCTRL",
};

bool IsOpen() { return Screens.InventoryOpen; }

void Open() { OpenPackScreen(PackMode::View); }

// The six modes it opens in end; an Identify or Remove Curse waiting for its
// item stays for the game to come back to.
void Close() {
  Screens.InventoryOpen = false;
  EndOpeningModes();
  HideScreenWindow(kInventoryWindow);
  MainTimers().Timer1.SetInterval(kTimer1Play);
}

void Esc() {
  ClosePackScreen();
  Screens.LastScreenClose = ClockSeconds();
}

bool Space() {
  SelectPackRow();
  return true;
}

void UpDown(bool up) { MoveListSelection(ScreenControl(kInventoryWindow, kPackList), PackScreen.InvRow, up); }

}  // namespace

const Screen kPackScreen{
    .Window = kInventoryWindow,
    .IsOpen = IsOpen,
    .Guard = {kBlocks},
    .Open = Open,
    .Close = Close,
    .Esc = Esc,
    .Space = Space,
    .UpDown = UpDown,
};

}  // namespace vx
