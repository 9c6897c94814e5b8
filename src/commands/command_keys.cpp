// The letter keys. The pack, spells and shop screens and what they do with a
// chosen row are reached through Calls; the keys set the flags and modes
// the screens are opened with.
#include "commands/calls.h"
#include "commands/dispatcher.h"
#include "commands/keys.h"
#include "core/gamedata.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "core/windows.h"
#include "dungeon/builder.h"
#include "dungeon/doors.h"
#include "dungeon/level.h"
#include "magic/spell_book.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/info_screens.h"
#include "render/playfield.h"
#include "render/status_panel.h"
#include "render/walk.h"
#include "shops/shop_screen.h"
#include "shops/shops.h"

namespace vx {

namespace {

// The deepest level and the village: the stairs lead nowhere beyond them.
constexpr int16_t kDeepestDepth = 25;

// A command that needs a direction asks for it, unless another command
// already waits for one.
void AskDirection(const char* prompt, PendingCommand mode) {
  if (!Cmd.DirectionReady()) return FinishWithoutTurn();
  ShowMessage(prompt, "Brown");
  Cmd.Pending.Set(mode);
  Cmd.Pending.Set(PendingCommand::Direction);
  FinishWithoutTurn();
}

// The pack screen for a choice: its flag and mode, then the screen. T keeps
// Timer1's interval; every other key slows it while the pack is open.
void OpenInventory(PendingCommand mode, bool slowKeys = true) {
  Screens.InventoryOpen = true;
  Cmd.Pending.Set(mode);
  if (slowKeys) MainTimers().Timer1.SetInterval(kTimer1Pack);
  OpenScreenAt({172, 119, 925, 754}, Calls.ShowInventoryScreen);
}

void OpenShop() {
  MainTimers().Timer1.SetInterval(kTimer1Pack);
  Screens.ShopOpen = true;
  OpenScreenAt(kShopPlace, Calls.ShowShopScreen);
}

// B and S drop a question, and every opening starts without one.
void ClearShopConfirm() {
  SetScreenCaption(kShopWindow, kShopConfirmLabel, "");
  SetScreenCaption(kShopWindow, kShopConfirmHelpLabel, "");
  TradePending = false;
}

// The shop list's selected row, when it has one.
void TakeShopRow() {
  if (const int row = ListSelection(ScreenControl(kShopWindow, kShopListView))) Store16(Shops.ShopRow, row);
}

bool StandsOn(int16_t tile) {
  return tile != 0 && Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID == tile;
}

void Refuse(const char* message) {
  ShowMessage(message, "Brown");
  PlaySound("Denied");
  FinishWithoutTurn();
}

// The picture of the staircases while the new level is made, as both stair
// keys show it.
void ShowStaircases() {
  StaircasesBlit();
  BlitPrimSurf();
}

// The arrival on the level just built: facing down, the picture of a new
// step, and the view (only the player's square while blind).
void ArriveOnNewLevel() {
  Cmd.Direction = "down";
  Walk.LastDirection = "down";
  Player.WalkFrame = NamedTiles.WizardDown1;
  World.Turn = Clamp32(static_cast<long long>(World.Turn) + 1);
}

void ShowNewLevel() {
  if (Player.BlindTurns > 0) {
    BlindPlayfield();
  } else {
    MakePlayfield();
    BlitPrimSurf();
  }
  ZandrekWin()["Depth"].Caption = std::to_string(World.CurrentDepth);
  MarkScreenDirty();
}

// D on a down staircase. It takes no turn: the monsters of the new level
// wait for the player's first action.
void GoDownStairs() {
  World.PreviousDepth = World.CurrentDepth;
  Arrival.WentDown = true;
  Store16(World.CurrentDepth, World.CurrentDepth + 1);
  ShowMessage(">You go through a maze of staircases.", "Brown");
  ShowStaircases();
  PlaySound("DownStairs");
  Wait(1000);
  DoEvents();
  ResetDisplayFlags();
  BuildLevel();
  ArriveOnNewLevel();
  ShowNewLevel();
  FinishWithoutTurn();
}

void GoUpStairsNow() {
  World.PreviousDepth = World.CurrentDepth;
  Store16(World.CurrentDepth, World.CurrentDepth - 1);
  Arrival.WentUp = true;
  PlaySound("UpStairs");
  ShowStaircases();
  Wait(1000);
  DoEvents();
  ResetDisplayFlags();
  ArriveOnNewLevel();
  BuildLevel();
  ShowNewLevel();
  ShowMessage(World.CurrentDepth != 0 ? ">You go through a maze of staircases." : ">You feel a draft of fresh air.",
              "Brown");
}

}  // namespace

void AimCommand() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  if (EquipWeapon.Type != "Wand" && EquipWeapon.Type != "Staff") return Refuse(">You have nothing to aim with !");
  if (EquipWeapon.Charges == 0) return Refuse(">There are no charges left !");
  AskDirection(">Aim and Fire - Dir ?", PendingCommand::Aim);
}

// B opens the shop the player stands in. The shops are in the village: the
// shop rectangles do not look at the depth, so below ground B refuses as S
// does.
void BuyCommand() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  if (Screens.ShopOpen) {
    if (ScreenCaption(kShopWindow, kShopSellLabel) == ">Sell") Calls.SupplyShop();
    ClearShopConfirm();
    return FinishWithoutTurn();
  }
  if (World.CurrentDepth != 0) {
    Shops.ShopName.clear();
  } else {
    Calls.LocateShop();
  }
  if (Shops.ShopName.empty()) {
    ShowMessage(">You are not in a Shop !", "Brown");
    return FinishWithoutTurn();
  }
  SetScreenCaption(kShopWindow, kShopTitleLabel, Shops.ShopName);
  Calls.SupplyShop();
  Calls.ShowShopStock();
  ClearShopConfirm();
  if (ListRowCount(ScreenControl(kShopWindow, kShopListView)) > 0) TakeShopRow();
  ShowMessage(">Buy/Sell - Spacebar to select - Esc to exit", "Brown");
  OpenShop();
  FinishWithTurn();
}

void CloseCommand() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  AskDirection(">Close - Direction ? ", PendingCommand::Close);
}

// Shift+D disarms; D descends from a down staircase (even with the pack
// open), else chooses an item to drop.
void DisarmDownOrDrop() {
  if (Input.ShiftHeld) return AskDirection(">Disarm - Direction ?", PendingCommand::Disarm);
  if (World.CurrentDepth < kDeepestDepth && StandsOn(GetTileIndex("StairsDown"))) return GoDownStairs();
  if (Screens.InventoryOpen) return FinishWithoutTurn();
  OpenPackScreen(PackMode::Drop);
  FinishWithoutTurn();
}

void EatCommand() {
  if (!Screens.InventoryOpen && !Cmd.EatMode()) OpenPackScreen(PackMode::Eat);
  FinishWithoutTurn();
}

void GetCommand() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  AskDirection(">Get - Direction ? ", PendingCommand::Get);
}

void ViewPack() {
  if (!Screens.InventoryOpen) OpenPackScreen(PackMode::View);
  FinishWithoutTurn();
}

void JamCommand() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  AskDirection(">Jam a door - Direction ? ", PendingCommand::Jam);
}

// Not guarded by the picture itself: K again shows it again.
void ShowKeyboardPicture() {
  if (Screens.InventoryOpen) return FinishWithTurn();
  OpenKeyboardScreen();
  FinishWithTurn();
}

void LearnCommand() {
  Calls.LearnNewSpell();
  FinishWithTurn();
}

void CastCommand() {
  if (Player.ConfusedTurns > 0) return Refuse(">You are too confused.");
  if (Player.BlindTurns > 0) return Refuse(">You can't ! You're blind !");
  if (!HasSpellBook()) return Refuse(">Magic Spell Casting - But you have no spell book !");
  OpenSpellBookToCast();
  FinishWithoutTurn();
}

void OpenCommand() { AskDirection(">Open - Direction ? ", PendingCommand::Open); }

void PeerIntoGem() {
  if (!FindInvByName("Ancient Ruby Amulet of the Overseer")) {
    ShowMessage(">But you have no gem of overseeing to peer into !", "Brown");
    return FinishWithoutTurn();
  }
  ShowMessage(">You peer into an old gem.", "Brown");
  View.WholeMapKnown = true;
  MakePlayfield();
  FinishWithTurn();
}

void QuaffCommand() {
  OpenPackScreen(PackMode::Quaff);
  FinishWithoutTurn();
}

void ReadCommand() {
  OpenPackScreen(PackMode::Read);
  FinishWithoutTurn();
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

void SellInOpenShop() {
  if (ScreenCaption(kShopWindow, kShopBuyLabel) == ">Buy") Calls.PlayerSell();
  TakeShopRow();
  ClearShopConfirm();
  FinishWithoutTurn();
}

void OpenShopToSell() {
  Calls.LocateShop();
  if (Shops.ShopName.empty()) {
    ShowMessage(">You are not in a Shop !", "Brown");
    return FinishWithoutTurn();
  }
  if (CurInv.Count() == 0) {
    ShowMessage(">But you have nothing to sell !", "Brown");
    return FinishWithoutTurn();
  }
  SetScreenCaption(kShopWindow, kShopTitleLabel, Shops.ShopName);
  ShowMessage(">Buy/Sell - Esc to exit", "Brown");
  Calls.SupplyShop();
  Calls.PlayerSell();
  ClearShopConfirm();
  TakeShopRow();
  OpenShop();
  FinishWithTurn();
}

// Shift+T tunnels; T chooses a worn item to take off.
void TunnelOrTakeOff() {
  if (Input.ShiftHeld) return AskDirection(">Tunnel - which dir ?", PendingCommand::Tunnel);
  if (Cmd.TunnelMode()) return FinishWithTurn();
  if (CurInv.Count() >= kPackSlots) {
    ShowMessage(">You must drop something first !", "Brown");
    return FinishWithTurn();
  }
  ShowMessage(">Take off which item ?", "Brown");
  OpenInventory(PendingCommand::TakeOff, false);
  FinishWithoutTurn();
}

// U on an up staircase climbs; anywhere else it passes the turn silently.
// The village has no level above it.
void GoUpStairs() {
  if (World.CurrentDepth > 0 && StandsOn(GetTileIndex("StairsUp"))) GoUpStairsNow();
  FinishWithTurn();
}

void WearCommand() {
  OpenPackScreen(PackMode::Wield);
  FinishWithoutTurn();
}

void SwapWeapons() {
  Calls.FastSwap();
  Wait(200);
  FinishWithTurn();
}

}  // namespace vx
