#include "commands/dispatcher.h"

#include <cassert>
#include <cstdio>

#include "commands/calls.h"
#include "commands/keys.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeon/builder.h"
#include "platform/keyboard.h"
#include "player/player.h"
#include "player/floor_objects.h"
#include "player/regeneration.h"
#include "player/worn_effects.h"
#include "render/walk.h"
#include "shops/shops.h"

namespace vx {

DispatchRecord Dispatch;
void (*DispatchFaultObserver)(const std::string& what) = nullptr;

namespace {

using namespace KeyGuard;

// Guards shared by several rows.
constexpr uint16_t kUpDown = StepAnimating | ShopConfirm;

#define HANDLER(fn) #fn, fn
// clang-format off
constexpr KeyRow kKeyTable[] = {
    {{"DIK_UP", "DIK_NUMPAD8"}, HANDLER(DirectionKey), kUpDown, 0},
    {{"DIK_DOWN", "DIK_NUMPAD2"}, HANDLER(DirectionKey), kUpDown, 0},
    {{"DIK_LEFT", "DIK_NUMPAD4"}, HANDLER(DirectionKey), StepAnimating, 0},
    {{"DIK_RIGHT", "DIK_NUMPAD6"}, HANDLER(DirectionKey), StepAnimating, 0},
    {{"DIK_NUMPAD5"}, HANDLER(WaitTurn), 0, 0},
    {{"DIK_NUMPAD7", "DIK_NUMPAD9", "DIK_NUMPAD1", "DIK_NUMPAD3"}, HANDLER(DirectionKey), StepAnimating, 0},
    {{"DIK_A"}, HANDLER(AimCommand), 0, 'A'},
    {{"DIK_B"}, HANDLER(BuyCommand), 0, 'B'},
    {{"DIK_C"}, HANDLER(CloseCommand), 0, 'C'},
    {{"DIK_D"}, HANDLER(DisarmDownOrDrop), 0, 'D'},
    {{"DIK_E"}, HANDLER(EatCommand), 0, 'E'},
    {{"DIK_F"}, HANDLER(PassTurn), 0, 'F'},
    {{"DIK_G"}, HANDLER(GetCommand), 0, 'G'},
    {{"DIK_H"}, HANDLER(PassTurn), 0, 'H'},
    {{"DIK_I"}, HANDLER(ViewPack), 0, 'I'},
    {{"DIK_J"}, HANDLER(JamCommand), 0, 'J'},
    {{"DIK_K"}, HANDLER(ShowKeyboardPicture), 0, 'K'},
    {{"DIK_L"}, HANDLER(LearnCommand), 0, 0},
    {{"DIK_M"}, HANDLER(CastCommand), 0, 0},
    {{"DIK_O"}, HANDLER(OpenCommand), 0, 0},
    {{"DIK_P"}, HANDLER(PeerIntoGem), 0, 0},
    {{"DIK_Q"}, HANDLER(QuaffCommand), 0, 0},
    {{"DIK_R"}, HANDLER(ReadCommand), 0, 0},
    {{"DIK_S"}, HANDLER(SearchOrSell), 0, 0},
    {{"DIK_T"}, HANDLER(TunnelOrTakeOff), 0, 0},
    {{"DIK_U"}, HANDLER(GoUpStairs), 0, 0},
    {{"DIK_W"}, HANDLER(WearCommand), 0, 0},
    {{"DIK_X"}, HANDLER(SwapWeapons), 0, 0},
    {{"DIK_ESC"}, HANDLER(CloseScreensOrQuit), 0, 0},
    {{"DIK_GRAVE", "DIK_1  On main keyboard"}, HANDLER(RunCommand), 0, 0},
    {{"DIK_F1"}, HANDLER(ShowHelp), 0, 0},
    {{"DIK_F2"}, HANDLER(ShowAbout), 0, 0},
    {{"DIK_F5"}, HANDLER(SaveGameCommand), 0, 0},
    {{"DIK_F8"}, HANDLER(LoadGameCommand), 0, 0},
    {{"DIK_F11", "DIK_F12"}, HANDLER(PassTurn), 0, 0},
    {{"DIK_SPACE"}, HANDLER(SelectListRow), 0, 0},
    {{"DIK_LCTRL", "DIK_RCTRL"}, HANDLER(PassTurn), 0, 0},
    {{kInTrouble}, HANDLER(InTrouble), 0, 0},
};
// clang-format on
#undef HANDLER

// The keys are not taken while a story screen, the start menu, character
// creation, a dialog, the saved-games screen, a run or a death holds them.
bool KeysHeld() {
  return Input.DIKey.empty() || !Steps.RunStopped || Screens.FadeInRunning || ScreenHoldsKeys() ||
         Screens.BriefingRunning || Screens.VictoryRunning || Screens.AtStartMenu || Screens.CreatingPlayer ||
         Screens.SavingGame || Screens.LoadingGame || World.PlayerDeadFlag;
}

// Confusion sends the player a random way; paralysis and sleep turn any key
// but Esc into a lost turn. Esc always gets through.
void ApplyAfflictions() {
  if (Player.ConfusedTurns > 0 && Input.DIKey != "DIK_ESC") Input.DIKey = RandomMoveKey();
  if ((Player.ParalysedTurns > 0 || Player.AsleepTurns > 0) && Input.DIKey != "DIK_ESC") Input.DIKey = kInTrouble;
}

// Take-off mode: the letters A to K first take off the item of their worn
// slot. Shift+D is the disarm prompt, never a take-off. Taking off the boots
// ran the monsters' turn itself; every other take-off ends the turn.
bool TookOff(const KeyRow* row) {
  const char slot = row->TakeOffSlot;
  if (!Cmd.TakeOffMode() || !slot || (slot == 'D' && Input.ShiftHeld)) return false;
  if (!Calls.TakeOffItem(slot)) return false;
  if (slot == 'D')
    FinishWithoutTurn();
  else
    FinishWithTurn();
  return true;
}

// A spell waiting for its direction holds the monsters (CastMode), so it
// takes a direction or Esc, which drops it at no cost; any other key is lost.
bool SpellWaitKeyTaken(const KeyRow* row) {
  if (!Cmd.CastMode() || Screens.SpellsOpen || (row && row->Run == DirectionKey)) return false;
  if (Input.DIKey == "DIK_ESC") CancelCast();
  FinishWithoutTurn();
  return true;
}

void RunRow(const KeyRow* row) {
  if (SpellWaitKeyTaken(row)) return;
  if (!row) return FinishWithoutTurn();
  Dispatch.Handler = row->Handler;
  if (KeyGuarded(row->Guard) || ScreenBlocks(Input.DIKey)) {
    Dispatch.Guarded = true;
    return FinishWithoutTurn();
  }
  if (TookOff(row)) return;
  row->Run();
}

}  // namespace

std::span<const KeyRow> KeyTable() { return kKeyTable; }

const KeyRow* FindKeyRow(std::string_view name, std::span<const KeyRow> table) {
  for (const KeyRow& row : table)
    for (std::string_view n : row.Names)
      if (!n.empty() && n == name) return &row;
  return nullptr;
}

bool KeyGuarded(uint16_t guard) {
  return ((guard & StepAnimating) && Steps.StepAnimating) || ((guard & ShopConfirm) && Shops.ShopConfirmPending);
}

void ProcessKey() { ProcessKeyWith(kKeyTable); }

void ProcessKeyWith(std::span<const KeyRow> table) {
  if (KeysHeld()) return;
  Arrival.WentDown = false;
  Arrival.WentUp = false;
  Cmd.ProcessingKey = true;
  Dispatch.Count = Dispatch.Count < INT32_MAX ? Dispatch.Count + 1 : Dispatch.Count;
  Dispatch.Handler = "";
  Dispatch.Guarded = false;
  Dispatch.Exit = DispatchExit::None;
  ApplyAfflictions();
  Dispatch.Key = Input.DIKey;
  RunRow(FindKeyRow(Input.DIKey, table));
  if (Cmd.ProcessingKey) DispatchFailed("ended without finishing its action");
}

void FinishWithoutTurn() {
  Dispatch.Exit = DispatchExit::NoTurn;
  Cmd.ProcessingKey = false;
}

void DispatchFailed(const std::string& what) {
  Dispatch.Faults = Dispatch.Faults < INT32_MAX ? Dispatch.Faults + 1 : Dispatch.Faults;
  std::fprintf(stderr, "Vexholm: the key \"%s\" (%s) %s; keys are taken again\n", Dispatch.Key.c_str(),
               *Dispatch.Handler ? Dispatch.Handler : "no handler", what.c_str());
  Cmd.ProcessingKey = false;
  if (DispatchFaultObserver) {
    DispatchFaultObserver(what);
    return;
  }
  assert(!"a key's action ended without one of its two exits");
}

}  // namespace vx
