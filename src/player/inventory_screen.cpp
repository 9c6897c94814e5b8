/*
 * Opens, drives and closes the pack screen for each pack command. OpenPackScreen checks the mode,
 * sets its pending command flag, sets the list rate of Timer1 and holds the pointer inside the
 * window. A Space or click then reaches SelectPackRow, which reads the selected row and runs the
 * action of the first pending flag it finds. Wield, quaff, drop and eat close the screen and give
 * the monsters their turn; read, identify and remove curse leave it open and refresh the list.
 * Cmd.Pending, Screens.InventoryOpen and the interval of Timer1 are the state these share, and
 * HideInventory puts the play rate back before the dialog closes.
 */
#include <optional>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/windows.h"
#include "dungeon/level.h"
#include "magic/flags.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/platform.h"
#include "player/cells.h"
#include "player/floor_objects.h"
#include "player/inventory_window.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/pack_screen.h"
#include "player/player.h"
#include "player/screens.h"
#include "player/equipment.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/status_panel.h"
#include "treasure/identify.h"

namespace vx {

// The actions SelectPackRow reaches through PackCalls; wield, identify and uncurse are called only
// through this table, so replacing PackCalls swaps them without touching the screen.
PackCallTable GamePackCalls() {
  return {vx::ProcessWield, vx::IdentifyItem, vx::UncurseItem, vx::BeamMeDown};
}
PackCallTable PackCalls = GamePackCalls();

namespace {

// The window's place and size in pixels, the same rectangle InventoryWindow gives its Place;
// OpenPackScreen confines the pointer to it and places the window with it.
constexpr int kLeft = 172, kTop = 119, kWidth = 753, kHeight = 635;

struct ModeInfo {
  PackMode Mode;
  std::optional<PendingCommand> Flag;  // none for the plain view
};
// Each mode the screen opens in, with the pending command OpenPackScreen sets for it. Identify has
// no entry, so EndOpeningModes leaves its flag alone while EndPackModes clears it.
constexpr ModeInfo kModes[] = {
    {PackMode::View, std::nullopt},
    {PackMode::Drop, PendingCommand::Drop},
    {PackMode::Eat, PendingCommand::Eat},
    {PackMode::Quaff, PendingCommand::Quaff},
    {PackMode::Read, PendingCommand::Read},
    {PackMode::Wield, PendingCommand::Wield},
    {PackMode::TakeOff, PendingCommand::TakeOff},
    {PackMode::RemoveCurse, PendingCommand::RemoveCurse},
};

// All eight pack command flags; any one of them set means a row choice on the screen acts instead
// of closing it.
constexpr PendingCommand kPackModeFlags[] = {
    PendingCommand::Drop,  PendingCommand::Eat,     PendingCommand::Quaff,    PendingCommand::Read,
    PendingCommand::Wield, PendingCommand::TakeOff, PendingCommand::Identify, PendingCommand::RemoveCurse,
};

bool AnyPackMode() {
  for (PendingCommand flag : kPackModeFlags)
    if (Cmd.Pending.Has(flag)) return true;
  return false;
}

void SetPrompt(const char* text) { SetPackPrompt(text); }

// The check of a mode before the screen opens; false after its refusal.
bool ModeAllowed(PackMode mode) {
  const char* refusal = nullptr;
  switch (mode) {
    case PackMode::Drop:
      if (CurInv.Count() == 0) refusal = ">But you have nothing to drop !";
      break;
    case PackMode::Eat:
      if (!HasItemOfType("Food")) refusal = ">But you have no food !";
      break;
    case PackMode::Read:
      if (Player.BlindTurns > 0) refusal = ">You can't ! You're blind !";
      break;
    case PackMode::TakeOff:
      // A pack holding kPackSlots rows or more refuses taking off.
      if (CurInv.Count() >= kPackSlots) refusal = ">You must drop something first !";
      break;
    // Every other mode opens without a check.
    default:
      break;
  }
  // Only a refused mode shows a message; the caller gets false and nothing of the screen changes.
  if (refusal) ShowMessage(refusal, "Brown");
  return refusal == nullptr;
}

// Some prompts go to the message line, the others to the dialog's own prompt label through
// SetPackPrompt.
void ShowPrompt(PackMode mode) {
  switch (mode) {
    case PackMode::View: ShowMessage(">Inventory - view - Esc/Spacebar to exit", "Brown"); break;
    case PackMode::Drop: ShowMessage(">Which item to drop ?", "Brown"); break;
    case PackMode::Eat: SetPrompt("EAT - Which item ?"); break;
    case PackMode::Quaff: SetPrompt("QUAFF - Which item ?"); break;
    case PackMode::Read: SetPrompt("READ - Which scroll ?"); break;
    case PackMode::Wield: ShowMessage(">Wear/Wield which item ?", "Brown"); break;
    case PackMode::TakeOff: ShowMessage(">Take off which item ?", "Brown"); break;
    case PackMode::RemoveCurse: SetPrompt("*REMOVE CURSE* - Which Item ?"); break;
  }
}

// Wielding, quaffing, dropping and eating take the player's turn: the
// screen closes and the monsters act.
void CloseAndTakeTurn() {
  // Quaffing has closed the screen already.
  if (Screens.InventoryOpen) HideInventory();
  MonstersTurn();
}

}  // namespace

// Marks the screen dirty so the new caption is drawn on the next paint.
void SetPackPrompt(const char* text) {
  InventoryWindow()[kPackPrompt].Caption = text;
  MarkScreenDirty();
}

bool OpenPackScreen(PackMode mode) {
  if (!ModeAllowed(mode)) return false;
  // Only View and RemoveCurse recompute the pack weight here; the other modes show Pack.CurWeight
  // as it stands.
  if (mode == PackMode::View || mode == PackMode::RemoveCurse) CalcPackWeight();
  ShowPrompt(mode);
  Screens.InventoryOpen = true;
  for (const ModeInfo& m : kModes)
    if (m.Mode == mode && m.Flag) Cmd.Pending.Set(*m.Flag);
  // Every mode but TakeOff switches Timer1 to the pack rate.
  if (mode != PackMode::TakeOff) MainTimers().Timer1.SetInterval(kTimer1Pack);
  Window& w = InventoryWindow();
  // Drop always starts on the first row, whatever was selected before.
  if (mode == PackMode::Drop) {
    PackScreen.InvRow = 1;
    w[kPackList].Selected = 1;
  }
  // ShowPackList clamps the selection into the pack's rows, so an empty pack leaves nothing
  // selected.
  ShowPackList();
  Sys().MovePointer(512, 384);
  Sys().ConfinePointer({kLeft, kTop, kLeft + kWidth, kTop + kHeight});
  // View sets the item column's width and shows the list again so the width takes effect.
  if (mode == PackMode::View) {
    SetInvColumnWidth();
    ShowPackList();
  }
  PlaceTopMost(w, kLeft, kTop, kWidth, kHeight);
  return true;
}

void HideInventory() {
  // The list rate belongs to the open screen only.
  MainTimers().Timer1.SetInterval(kTimer1Play);
  CloseInventoryDialog();
}

// Closes without touching Timer1: hides the window only if it was ever built, since FindWindow
// does not create it, then rebuilds the playfield and copies it to the screen.
void CloseInventoryDialog() {
  Screens.InventoryOpen = false;
  if (Window* w = FindWindow(kInventoryWindow)) HideWindow(*w);
  MakePlayfield();
  if (PlayerScreens.LetEventsRun) PlayerScreens.LetEventsRun();
  BlitPrimSurf();
}

// Clears all eight pack command flags, Identify included.
void EndPackModes() {
  for (PendingCommand flag : kPackModeFlags) Cmd.Pending.Clear(flag);
}

// Clears only the flags OpenPackScreen can set, so a pending Identify survives.
void EndOpeningModes() {
  for (const ModeInfo& m : kModes)
    if (m.Flag) Cmd.Pending.Clear(*m.Flag);
}

// The way out without an action: no pack flag survives, a remove curse by spell is forgotten and
// the prompt is emptied before the dialog hides.
void ClosePackScreen() {
  EndPackModes();
  MagicFx.RemoveCurseBySpell = false;
  SetPrompt("");
  HideInventory();
}

void SelectPackRow() {
  if (!Screens.InventoryOpen) return;
  Window& w = InventoryWindow();
  // With an empty pack the last PackScreen.InvRow is kept; either way SelectedInvRow is set before
  // any action reads it.
  if (CurInv.Count() > 0) PackScreen.InvRow = static_cast<int16_t>(w[kPackList].Selected);
  SelectedInvRow = PackScreen.InvRow;
  if (!AnyPackMode()) return ClosePackScreen();
  // A row outside the pack, such as 0 on an empty list, does nothing and the screen stays open.
  if (!CurInv.HasRow(PackScreen.InvRow)) return;
  // The flags are tested in this order and only the first one set acts.
  if (Cmd.WieldMode()) {
    PackCalls.ProcessWield();
    CloseAndTakeTurn();
  } else if (Cmd.QuaffMode()) {
    ProcessQuaff();
    CloseAndTakeTurn();
  } else if (Cmd.DropMode()) {
    DropObject();
    Cmd.Pending.Clear(PendingCommand::Drop);
    CloseAndTakeTurn();
  } else if (Cmd.ReadMode()) {
    // Reading keeps the screen open; only the list is refreshed.
    ProcessRead();
    RefreshPackScreen();
  } else if (Cmd.IdentifyMode()) {
    // Identify stays on the screen: the refreshed list shows the result for two seconds before the
    // scroll's message, and only then is its flag cleared.
    PackCalls.IdentifyItem();
    SetPrompt("");
    RefreshPackScreen();
    Wait(2000);
    ShowMessage(">The Scroll of Identify crumbles to dust...", "Brown");
    Cmd.Pending.Clear(PendingCommand::Identify);
  } else if (Cmd.RemoveCurseMode()) {
    PackCalls.UncurseItem();
    SetPrompt("");
    RefreshPackScreen();
    Wait(2000);
    // A remove curse cast as a spell uses no scroll, so the crumble message is skipped; the spell
    // flag is reset afterwards.
    if (!MagicFx.RemoveCurseBySpell) ShowMessage(">The Scroll of Remove Curse crumbles to dust...", "Brown");
    Cmd.Pending.Clear(PendingCommand::RemoveCurse);
    MagicFx.RemoveCurseBySpell = false;
  } else if (Cmd.EatMode()) {
    ProcessEat();
    Cmd.Pending.Clear(PendingCommand::Eat);
    CloseAndTakeTurn();
  }
}

}  // namespace vx
