// The direction keys and the wait key.
#include "commands/calls.h"
#include "commands/direction.h"
#include "commands/dispatcher.h"
#include "commands/keys.h"
#include "commands/open_close.h"
#include "commands/passable.h"
#include "commands/running.h"
#include "core/gamedata.h"
#include "core/random.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "dungeon/doors.h"
#include "dungeon/level.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "player/find_object.h"
#include "player/player.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/walk.h"

namespace vx {

namespace {

constexpr DirectionKeyInfo kDirectionKeys[] = {
    {"DIK_UP", "up", 0, -1},          {"DIK_NUMPAD8", "up", 0, -1},      {"DIK_DOWN", "down", 0, 1},
    {"DIK_NUMPAD2", "down", 0, 1},    {"DIK_LEFT", "left", -1, 0},       {"DIK_NUMPAD4", "left", -1, 0},
    {"DIK_RIGHT", "right", 1, 0},     {"DIK_NUMPAD6", "right", 1, 0},    {"DIK_NUMPAD7", "upleft", -1, -1},
    {"DIK_NUMPAD9", "upright", 1, -1}, {"DIK_NUMPAD1", "downleft", -1, 1}, {"DIK_NUMPAD3", "downright", 1, 1},
};

// The commands that wait for a direction, in the order a key serves them;
// only the first that waits is served.
struct WaitingCommand {
  PendingCommand Mode;
  DirectionAction Action;
};
constexpr WaitingCommand kWaitingCommands[] = {
    {PendingCommand::Cast, DirectionAction::CastSpell},
    {PendingCommand::Aim, DirectionAction::ZapWandStaff},
    {PendingCommand::ScrollAim, DirectionAction::FireAimedScroll},
    {PendingCommand::Get, DirectionAction::GetInDirection},
    {PendingCommand::Disarm, DirectionAction::DisarmTrap},
    {PendingCommand::Jam, DirectionAction::SpikeDoor},
    {PendingCommand::Open, DirectionAction::OpenTarget},
    {PendingCommand::Close, DirectionAction::CloseTarget},
};

bool IsUpOrDown(std::string_view d) { return d == "up" || d == "down"; }
bool IsLeftOrRight(std::string_view d) { return d == "left" || d == "right"; }

bool Dead() { return World.PlayerDeadFlag; }

void AimAtTarget() {
  int x = 0, y = 0;
  TargetSquare(x, y);
  Cmd.TargetX = Clamp16(x);
  Cmd.TargetY = Clamp16(y);
}

// The player's step onto (PlayerX + dx, PlayerY + dy), which the move test
// allowed. When the view scrolls, the player stays on the old square, drawn
// where it lies in the new view, and the animation's end makes the move.
void MoveIntoSquare(int dx, int dy) {
  auto& p = Player;
  Store16(Walk.SpriteX, (View.PFPlayerX - 1) * kTileSize);
  Store16(Walk.SpriteY, (View.PFPlayerY - 1) * kTileSize);
  p.PrevPlayerX = p.PlayerX;
  p.PrevPlayerY = p.PlayerY;
  PlacePlayer(p.PlayerX + dx, p.PlayerY + dy);
  Store16(View.PFPlayerX, View.PFPlayerX + dx);
  Store16(View.PFPlayerY, View.PFPlayerY + dy);
  MakePlayfield();
  if (Steps.ViewScrolled) {
    BlitPrimSurf();
    Steps.ViewScrolled = false;
    PlacePlayer(p.PlayerX - dx, p.PlayerY - dy);
    Store16(View.PFPlayerX, View.PFPlayerX - dx);
    Store16(View.PFPlayerY, View.PFPlayerY - dy);
    Store16(p.PrevPlayerX, p.PlayerX - dx);
    Store16(p.PrevPlayerY, p.PlayerY - dy);
    Store16(Walk.SpriteX, (View.PFPlayerX - 1) * kTileSize);
    Store16(Walk.SpriteY, (View.PFPlayerY - 1) * kTileSize);
    Steps.DeferredStep = true;
  }
  Steps.StepAnimating = true;
  Steps.StepTick = 0;
  auto& t = MainTimers();
  t.Timer4.SetInterval(kTimer4Step);
  t.Timer4.SetEnabled(true);
  t.Timer1.SetEnabled(false);
}

// A lit room shows whole the first time the player stands in it.
void RevealLitRoom() {
  if (!FindRoomAtPlayer()) return;
  if (Sight.PlayerRoom < 1 || static_cast<size_t>(Sight.PlayerRoom) >= Level.Rooms.size()) return;
  Room& room = Level.Rooms[static_cast<size_t>(Sight.PlayerRoom)];
  if (room.Revealed) return;
  MarkSeenRect(room.X1, room.Y1, room.X2, room.Y2);
  room.Revealed = true;
  MakePlayfield();
  BlitPrimSurf();
}

// Every step may find a secret door; worn search bonuses up to the base
// perception make it certain.
void SearchAfterStep() {
  const long long odds = static_cast<long long>(Player.PerceptionBase) - Player.WornSearch;
  if (odds <= 0 || RandomInt(odds) == 1) SearchSecretDoors();
}

void Step(const DirectionKeyInfo& key) {
  const bool passable = CheckPassable();
  if (Dead()) return FinishWithoutTurn();
  if (!passable) {
    // Walking into a wall, a closed door or a monster takes a turn.
    if (Cmd.TunnelMode()) {
      int x = 0, y = 0;
      TargetSquare(x, y);
      Calls.DigTunnel(Clamp16(x), Clamp16(y));
    }
    return FinishWithTurn();
  }
  MoveIntoSquare(key.dx, key.dy);
  RevealLitRoom();
  SearchAfterStep();
  FinishWithTurn();
}

void Serve(DirectionAction action, const DirectionKeyInfo& key) {
  const bool up = key.dy < 0;
  switch (action) {
    case DirectionAction::ScreenUpDown:
      UpDownScreen()->UpDown(up);
      return FinishWithoutTurn();
    case DirectionAction::StartRun:
      StartRun();
      return FinishWithoutTurn();
    case DirectionAction::ScreenLeftRight:
      LeftRightScreen()->LeftRight(key.dx > 0);
      return FinishWithoutTurn();
    case DirectionAction::CastSpell:
      Calls.CastSpell();
      return FinishWithoutTurn();
    case DirectionAction::ZapWandStaff:
      Calls.ZapWandStaff();
      return FinishWithoutTurn();
    case DirectionAction::FireAimedScroll:
      Calls.FireAimedScroll();
      return FinishWithoutTurn();
    case DirectionAction::GetInDirection:
      Calls.GetInDirection(Cmd.Direction);
      return FinishWithoutTurn();
    case DirectionAction::DisarmTrap:
      AimAtTarget();
      Calls.DisarmTrap();
      return FinishWithoutTurn();
    case DirectionAction::SpikeDoor:
      // The key goes on as if nothing had waited: a door jammed now blocks
      // the step, anything else is stepped into.
      AimAtTarget();
      SpikeDoor();
      return Serve(ChooseDirectionAction(Cmd.Direction, true), key);
    case DirectionAction::OpenTarget:
      AimAtTarget();
      FindObjectAt();
      if (Cmd.TargetObjectTile != 0 &&
          (Cmd.TargetObjectTile == NamedTiles.Chest || Cmd.TargetObjectTile == NamedTiles.SmallIronChest))
        Calls.OpenTargetChest();
      else
        OpenTargetDoor();
      return FinishWithTurn();
    case DirectionAction::CloseTarget:
      CloseTargetDoor();
      return FinishWithTurn();
    case DirectionAction::Step:
      return Step(key);
  }
}

}  // namespace

const DirectionKeyInfo* DirectionOfKey(std::string_view key) {
  for (const DirectionKeyInfo& k : kDirectionKeys)
    if (k.Key == key) return &k;
  return nullptr;
}

DirectionAction ChooseDirectionAction(std::string_view Direction, bool afterJam) {
  if (!afterJam) {
    if (IsUpOrDown(Direction) && UpDownScreen()) return DirectionAction::ScreenUpDown;
    if ((IsUpOrDown(Direction) || IsLeftOrRight(Direction)) && Cmd.Running()) return DirectionAction::StartRun;
    if (IsLeftOrRight(Direction) && LeftRightScreen()) return DirectionAction::ScreenLeftRight;
  }
  bool past = !afterJam;
  for (const WaitingCommand& w : kWaitingCommands) {
    if (!past) {
      past = w.Action == DirectionAction::SpikeDoor;
      continue;
    }
    if (Cmd.Pending.Has(w.Mode)) return w.Action;
  }
  return DirectionAction::Step;
}

void DirectionKey() {
  const DirectionKeyInfo* key = DirectionOfKey(Input.DIKey);
  if (!key) return FinishWithoutTurn();
  Cmd.Direction = key->Direction;
  Cmd.Pending.Clear(PendingCommand::Direction);
  Serve(ChooseDirectionAction(key->Direction), *key);
}

void WaitTurn() {
  ShowMessage(">You wait.", "Brown");
  FinishWithTurn();
}

}  // namespace vx
