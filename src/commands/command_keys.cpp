// The letter keys. The commands still to come (the stairs, the pack
// screens, the shops, aiming, casting, getting, disarming, tunnelling and
// taking off) have their least body here: the key takes no turn.
#include "commands/dispatcher.h"
#include "commands/keys.h"
#include "core/state.h"
#include "dungeon/doors.h"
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
void DisarmDownOrDrop() { FinishWithoutTurn(); }
void EatCommand() { FinishWithoutTurn(); }
void GetCommand() { FinishWithoutTurn(); }
void ViewPack() { FinishWithoutTurn(); }
void ShowKeyboardPicture() { FinishWithoutTurn(); }
void LearnCommand() { FinishWithoutTurn(); }
void CastCommand() { FinishWithoutTurn(); }
void PeerIntoGem() { FinishWithoutTurn(); }
void QuaffCommand() { FinishWithoutTurn(); }
void ReadCommand() { FinishWithoutTurn(); }
void TunnelOrTakeOff() { FinishWithoutTurn(); }
void GoUpStairs() { FinishWithoutTurn(); }
void WearCommand() { FinishWithoutTurn(); }
void SwapWeapons() { FinishWithoutTurn(); }

bool TakeOffWornItem(char) { return false; }

}  // namespace vx
