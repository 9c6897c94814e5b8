// The letter keys. The commands still to come (the stairs, the shops,
// aiming, casting, disarming, tunnelling and taking off) have their least
// body here: the key takes no turn.
#include "commands/dispatcher.h"
#include "commands/keys.h"
#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/doors.h"
#include "dungeon/level.h"
#include "platform/keyboard.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "render/messages.h"

namespace vx {

namespace {

// A command that needs a direction asks for it, unless another command
// already waits for one.
void AskDirection(const char* prompt, bool CommandState::*mode) {
  if (!Cmd.DirectionReady) return FinishWithoutTurn();
  ShowMessage(prompt, "Brown");
  Cmd.*mode = true;
  Cmd.DirectionReady = false;
  FinishWithoutTurn();
}

}  // namespace

void OpenCommand() { AskDirection(">Open - Direction ? ", &CommandState::OpenMode); }

// With the pack screen open, C and J only pass the turn.
void CloseCommand() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  AskDirection(">Close - Direction ? ", &CommandState::CloseMode);
}

// With the pack screen open, G only passes the turn.
void GetCommand() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  AskDirection(">Get - Direction ? ", &CommandState::GetMode);
}

void JamCommand() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  AskDirection(">Jam a door - Direction ? ", &CommandState::JamMode);
}

// Below the village S searches; in the village it is the shops' sell key.
void SearchOrSell() {
  if (Screens.ShopOpen) return SellInOpenShop();
  if (World.CurrentDepth != 0) {
    ShowMessage(">You search the walls for a secret passage.", "Brown");
    SearchSecretDoors();
    return FinishWithTurn();
  }
  OpenShopToSell();
}

void SellInOpenShop() { FinishWithoutTurn(); }
void OpenShopToSell() { FinishWithoutTurn(); }

void AimCommand() { FinishWithoutTurn(); }
void BuyCommand() { FinishWithoutTurn(); }
// Shift+D disarms and D on a down staircase descends (both still to
// come); D elsewhere drops an item.
void DisarmDownOrDrop() {
  if (Input.ShiftHeld) return FinishWithoutTurn();
  if (Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID == NamedTiles.StairsDown) return FinishWithoutTurn();
  if (Screens.InventoryOpen) return FinishWithoutTurn();
  OpenPackScreen(PackMode::Drop);
  FinishWithoutTurn();
}

// The pack screens open one at a time; their choices take no turn.
void EatCommand() {
  if (!Screens.InventoryOpen && !Cmd.EatMode) OpenPackScreen(PackMode::Eat);
  FinishWithoutTurn();
}

void ViewPack() {
  if (!Screens.InventoryOpen) OpenPackScreen(PackMode::View);
  FinishWithoutTurn();
}

void QuaffCommand() {
  OpenPackScreen(PackMode::Quaff);
  FinishWithoutTurn();
}

void ReadCommand() {
  OpenPackScreen(PackMode::Read);
  FinishWithoutTurn();
}

void WearCommand() {
  OpenPackScreen(PackMode::Wield);
  FinishWithoutTurn();
}

void ShowKeyboardPicture() { FinishWithoutTurn(); }
void LearnCommand() { FinishWithoutTurn(); }
void CastCommand() { FinishWithoutTurn(); }
void PeerIntoGem() { FinishWithoutTurn(); }
void TunnelOrTakeOff() { FinishWithoutTurn(); }
void GoUpStairs() { FinishWithoutTurn(); }
void SwapWeapons() { FinishWithoutTurn(); }

bool TakeOffWornItem(char) { return false; }

}  // namespace vx
