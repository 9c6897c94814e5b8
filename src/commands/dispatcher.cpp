#include "commands/dispatcher.h"

#include <cassert>
#include <cstdio>

#include "commands/calls.h"
#include "commands/keys.h"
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
constexpr uint16_t kHK = Help | Keyboard;
constexpr uint16_t kHKISP = Help | Keyboard | KeyGuard::Inventory | Shop | Spells;
constexpr uint16_t kNoScreen = Help | Keyboard | About | Exit;
constexpr uint16_t kUpDown = StepAnimating | kNoScreen | ShopConfirm;
constexpr uint16_t kLeftRight = StepAnimating | kNoScreen | KeyGuard::Inventory | Shop;
constexpr uint16_t kDiagonal = StepAnimating | kNoScreen | KeyGuard::Inventory | Spells | Shop;
constexpr uint16_t kWait = kNoScreen | KeyGuard::Inventory | Spells | Shop;

#define HANDLER(fn) #fn, fn
// clang-format off
constexpr KeyRow kKeyTable[] = {
    {{"DIK_UP", "DIK_NUMPAD8"}, HANDLER(DirectionKey), kUpDown, 0},
    {{"DIK_DOWN", "DIK_NUMPAD2"}, HANDLER(DirectionKey), kUpDown, 0},
    {{"DIK_LEFT", "DIK_NUMPAD4"}, HANDLER(DirectionKey), kLeftRight, 0},
    {{"DIK_RIGHT", "DIK_NUMPAD6"}, HANDLER(DirectionKey), kLeftRight, 0},
    {{"DIK_NUMPAD5"}, HANDLER(WaitTurn), kWait, 0},
    {{"DIK_NUMPAD7", "DIK_NUMPAD9", "DIK_NUMPAD1", "DIK_NUMPAD3"}, HANDLER(DirectionKey), kDiagonal, 0},
    {{"DIK_A"}, HANDLER(AimCommand), kHK, 'A'},
    {{"DIK_B"}, HANDLER(BuyCommand), kHK, 'B'},
    {{"DIK_C"}, HANDLER(CloseCommand), kHK, 'C'},
    {{"DIK_D"}, HANDLER(DisarmDownOrDrop), kHK, 'D'},
    {{"DIK_E"}, HANDLER(EatCommand), kHK | Shop | Spells, 'E'},
    {{"DIK_F"}, HANDLER(PassTurn), 0, 'F'},
    {{"DIK_G"}, HANDLER(GetCommand), kHK, 'G'},
    {{"DIK_H"}, HANDLER(PassTurn), 0, 'H'},
    {{"DIK_I"}, HANDLER(ViewPack), kHK, 'I'},
    {{"DIK_J"}, HANDLER(JamCommand), kHK | Spells, 'J'},
    {{"DIK_K"}, HANDLER(ShowKeyboardPicture), Help | Shop | Spells, 'K'},
    {{"DIK_L"}, HANDLER(LearnCommand), kHK | KeyGuard::Inventory | Shop, 0},
    {{"DIK_M"}, HANDLER(CastCommand), kHK | KeyGuard::Inventory | Shop, 0},
    {{"DIK_O"}, HANDLER(OpenCommand), kHKISP, 0},
    {{"DIK_P"}, HANDLER(PeerIntoGem), kHKISP, 0},
    {{"DIK_Q"}, HANDLER(QuaffCommand), kHKISP, 0},
    {{"DIK_R"}, HANDLER(ReadCommand), kHKISP, 0},
    {{"DIK_S"}, HANDLER(SearchOrSell), kHK | KeyGuard::Inventory | Spells, 0},
    {{"DIK_T"}, HANDLER(TunnelOrTakeOff), kHKISP, 0},
    {{"DIK_U"}, HANDLER(GoUpStairs), kHKISP, 0},
    {{"DIK_W"}, HANDLER(WearCommand), kHKISP, 0},
    {{"DIK_X"}, HANDLER(SwapWeapons), 0, 0},
    {{"DIK_ESC"}, HANDLER(CloseScreensOrQuit), 0, 0},
    {{"DIK_GRAVE", "DIK_1  On main keyboard"}, HANDLER(RunCommand), kHKISP, 0},
    {{"DIK_F1"}, HANDLER(ShowHelp), Keyboard | KeyGuard::Inventory | Shop | Spells, 0},
    {{"DIK_F2"}, HANDLER(ShowAbout), kHKISP, 0},
    {{"DIK_F5"}, HANDLER(SaveGameCommand), kHKISP, 0},
    {{"DIK_F8"}, HANDLER(LoadGameCommand), kHKISP, 0},
    {{"DIK_F11", "DIK_F12"}, HANDLER(PassTurn), 0, 0},
    {{"DIK_SPACE"}, HANDLER(SelectListRow), kHK, 0},
    {{"DIK_LCTRL", "DIK_RCTRL"}, HANDLER(PassTurn), kHKISP, 0},
    {{kInTrouble}, HANDLER(InTrouble), 0, 0},
};
// clang-format on
#undef HANDLER

// The keys are not taken while a story screen, the start menu, character
// creation, a dialog, the saved-games screen, a run or a death holds them.
bool KeysHeld() {
  return Input.DIKey.empty() || !Steps.RunStopped || Screens.FadeInRunning || Screens.ExitOpen || Screens.AboutOpen ||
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

void RunRow(const KeyRow* row) {
  if (!row) return FinishWithoutTurn();
  Dispatch.Handler = row->Handler;
  if (KeyGuarded(row->Guard)) {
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
  return ((guard & Help) && Screens.HelpOpen) || ((guard & Keyboard) && Screens.KeyboardOpen) ||
         ((guard & KeyGuard::Inventory) && Screens.InventoryOpen) || ((guard & Shop) && Screens.ShopOpen) ||
         ((guard & Spells) && Screens.SpellsOpen) || ((guard & About) && Screens.AboutOpen) ||
         ((guard & Exit) && Screens.ExitOpen) || ((guard & StepAnimating) && Steps.StepAnimating) ||
         ((guard & ShopConfirm) && Shops.ShopConfirmPending);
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
