/*
 * Resolves one blow of the tunnel command. DigTunnel checks the depth, the map bounds and the
 * target, and looks for an altar or tombstone object on any square that is not a wall. It then
 * computes DigPower from the wielded item and passes the blow to DigAltar, DigTomb or DigRock.
 * Each of these calls Blow with its material's resistance, which stores the drawn DigRoll in
 * Tunnel beside DigPower. A successful blow rewrites the tile or object and may drop rubble, find
 * loot, lay traps or summon undead before the redraw.
 */
#include "dungeon/tunnel.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/feature_calls.h"
#include "dungeon/level.h"
#include "dungeon/loot.h"
#include "dungeon/rubble.h"
#include "magic/effects.h"
#include "platform/sound.h"
#include "player/find_object.h"
#include "player/player.h"
#include "render/messages.h"

namespace vx {

TunnelState Tunnel;

namespace {

// Draws the blow's resistance; true when the power beats it.
bool Blow(int resist) {
  // The blow succeeds when DigRoll is below DigPower. With power 100 against earth (resistance
  // 600), DigRoll must stay below 100, which means a draw under 20.
  Store16(Tunnel.DigRoll, RandomInt(resist) + 80LL);
  return Tunnel.DigRoll < Tunnel.DigPower;
}

// A find at (x, y) told and its loot made: one piece, or with `most` above 0
// a count of 1..most drawn after the message.
void FindSomething(int16_t x, int16_t y, const char* source, int most = 0) {
  ShowMessage(">You have found something.", "Brown");
  Loot.LootX = x;
  Loot.LootY = y;
  Loot.TreasureSource = source;
  if (most == 0) {
    FeatureCalls.GenerateTreasure();
    return;
  }
  Loot.LootCount = RandomInt(most);
  GenerateLootCount();
}

void OpenSquare(MapCell& c, int16_t tile) {
  c.TileID = tile;
  c.Passable = true;
}

void BreakThroughWall(MapCell& c) {
  OpenSquare(c, NamedTiles.BrokenWall);
  ShowMessage(">You have broken through the stone wall.", "Red");
  PlaySound("Rubble");
  DropRubbleAtPlayer();
  Redraw();
}

// A ring of fresh traps round a dug-out altar: the border of the 6 x 5
// block whose top-left is (left, top); corners are drawn twice.
void LayAltarTraps(int left, int top) {
  // Off-map squares are skipped, because the block can reach past the map's edge.
  auto lay = [](int x, int y) {
    if (!LevelMapGrid::IsOnMap(x, y)) return;
    Level.LevelMap(x, y).TrapKind = RandomInt(16);
  };
  for (int i = 0; i <= 5; ++i) {
    lay(left + i, top);
    lay(left + i, top + 4);
  }
  for (int j = 0; j <= 4; ++j) {
    lay(left, top + j);
    lay(left + 5, top + j);
  }
}

void DigAltar(int16_t index, int16_t x, int16_t y) {
  if (!Blow(kAltarResist)) {
    ShowMessage(">You hack away at the carved stone altar.", "Red");
    return;
  }
  LevelObject& altar = Level.LevelObjectList[static_cast<size_t>(index)];
  // Only the half that was dug breaks; its partner stays whole. The trap block is placed by half:
  // a left half at X gives X-2, and a right half at X+1 gives (X+1)-3, also X-2. Either way the
  // ring spans X-2..X+3 and y-2..y+2 around the pair.
  const bool left = altar.TileID == NamedTiles.AltarLeft;
  altar.TileID = left ? NamedTiles.BrokenAltarLeft : NamedTiles.BrokenAltarRight;
  // Passable and Type are strings on objects. The broken altar stays impassable, while a dug
  // tombstone becomes passable debris.
  altar.Passable = "No";
  altar.Type = "Altar";
  altar.Weight = 200000;
  ShowMessage(">The stone eventually gives way and reveals a hidden space.", "Red");
  PlaySound("Rubble");
  DropRubbleAtPlayer();
  FindSomething(x, y, "Altar", 3);
  Redraw();
  LayAltarTraps(left ? x - 2 : x - 3, y - 2);
}

void DigTomb(int16_t index, int16_t x, int16_t y) {
  if (!Blow(kTombResist)) {
    ShowMessage(">You hack away at the tombstone.", "Red");
    return;
  }
  LevelObject& tomb = Level.LevelObjectList[static_cast<size_t>(index)];
  tomb.TileID = NamedTiles.TombDebris;
  tomb.Passable = "Yes";
  tomb.Type = "Stone";
  tomb.Weight = 50000;
  ShowMessage(">The stone crumbles to pieces.", "Red");
  PlaySound("Rubble");
  DropRubbleAtPlayer();
  FindSomething(x, y, "Tomb", 2);
  Redraw();
  // The undead summon comes after the loot and the redraw, when RandomInt(3) draws 1.
  if (RandomInt(3) == 1) RunEffect(Effect::SummonUndead, PlayerEffect(EffectSource::Tombstone));
}

void DigRock(int16_t x, int16_t y) {
  MapCell& c = Level.LevelMap(x, y);
  const int16_t tile = c.TileID;
  const auto& t = NamedTiles;
  // Tiles in none of these lists get no message and no change, yet DigTunnel still ends the
  // command.
  if (tile == t.Wall || tile == t.TorchWall || tile == t.Fountain) {
    if (Blow(kStoneWallResist)) {
      BreakThroughWall(c);
    } else if (3LL * Tunnel.DigRoll > 10LL * (Tunnel.DigRoll - Tunnel.DigPower)) {
      // A blow of more than 70 % of the roll still cracks the stone.
      c.TileID = t.DamagedWall;
      c.Passable = false;
      ShowMessage(">You have damaged the stone wall.", "Red");
      Redraw();
    } else {
      ShowMessage(">You hack away at the wall.", "Red");
    }
  } else if (tile == t.DamagedWall) {
    if (Blow(kDamagedWallResist)) {
      BreakThroughWall(c);
    } else {
      ShowMessage(">You hack away at the wall.", "Red");
    }
  } else if (tile == t.Earth) {
    if (Blow(kEarthResist)) {
      // Earth and quartz open to Black and rubble opens to slab floor; all three become passable.
      OpenSquare(c, t.Black);
      ShowMessage(">You tunnel through the dark volcanic rock.", "Red");
      Redraw();
    } else {
      ShowMessage(">You hack away at the dark rock.", "Red");
    }
  } else if (tile == t.RockHeap) {
    if (Blow(kRockHeapResist)) {
      OpenSquare(c, t.SlabFloor);
      ShowMessage(">You tunnel through the debris.", "Red");
      PlaySound("Rubble");
      DropRubbleAtPlayer();
      // Rubble yields one piece when RandomInt(10) draws 1, and quartz when RandomInt(40) does.
      if (RandomInt(10) == 1) FindSomething(x, y, "Rubble");
      Redraw();
    } else {
      ShowMessage(">You dig into the mound of rubble.", "Red");
    }
  } else if (tile == t.Quartz) {
    if (Blow(kQuartzResist)) {
      OpenSquare(c, t.Black);
      ShowMessage(">You tunnel through the quartz.", "Red");
      if (RandomInt(40) == 1) FindSomething(x, y, "Quartz");
      Redraw();
    } else {
      ShowMessage(">You hack away at the quartz rock.", "Red");
    }
  }
}

}  // namespace

int16_t DigPowerOf(const EquipSlot& item, long long STR) {
  // For a Digging tool of weight 120 with STR 16 and PTH 2: 6 + 41 = 47, plus 2 gives 49, or 51 if
  // cursed. For a weapon of weight 150 with 2 x 6 dice and STR 16: 3.75 + 12 + 16 = 31.75, which
  // rounds to 32.
  const double weightTerm = item.Weight / 100.0 * 5;
  if (item.Type == "Digging") {
    long long power = static_cast<long long>(RoundHalfEven(weightTerm + (STR + 25)));
    if (item.PTH > 0) power += item.PTH;
    if (item.Cursed) power += item.PTH;
    return Clamp16(power);
  }
  const long long dice = static_cast<long long>(item.DamRoll) * item.DamSides;
  return Clamp16(static_cast<long long>(RoundHalfEven(weightTerm / 2 + static_cast<double>(dice + STR))));
}

void DigTunnel(int16_t x, int16_t y) {
  // Clearing TargetObjectTile first means a rock square, which never calls FindObjectAt, leaves no
  // object recorded from an earlier command.
  Cmd.TargetObjectTile = 0;
  if (World.CurrentDepth == 0) {
    ShowMessage(">You deem it wiser not to.", "Brown");
    return;
  }
  if (x < 2 || x > kMapWidth - 1 || y < 2 || y > kMapHeight - 1) {
    ShowMessage(">Powerful magic renders the rock impenetrable here.", "Brown");
    Cmd.Pending.Clear(PendingCommand::Tunnel);
    return;
  }
  int16_t furniture = 0;
  // A square whose kind is Wall is dug as rock. Any other kind must hold an altar or tombstone
  // object, which is found through Cmd.TargetX/Y and FindObjectAt.
  if (Level.LevelMap(x, y).CellKind != CellKindCode::Wall) {
    Cmd.TargetX = x;
    Cmd.TargetY = y;
    FindObjectAt();
    const int16_t tile = Cmd.TargetObjectTile;
    const auto& t = NamedTiles;
    if (tile != 0 && (tile == t.AltarLeft || tile == t.AltarRight || tile == t.Tombstone || tile == t.Tombstone2))
      furniture = Cmd.TargetObject;
    if (furniture == 0) {
      ShowMessage(">You cannot tunnel through here.", "Brown");
      Cmd.Pending.Clear(PendingCommand::Tunnel);
      return;
    }
  }
  if (EquipWeapon.Name.empty()) {
    ShowMessage(">Dig Tunnel - With what ? Your bare hands ?", "Brown");
    Cmd.Pending.Clear(PendingCommand::Tunnel);
    return;
  }
  // The power is worked out afresh for every blow, from the current weapon and strength.
  Tunnel.DigPower = DigPowerOf(EquipWeapon, Player.STR);
  PlaySound("Digging");
  if (furniture != 0) {
    const int16_t tile = Cmd.TargetObjectTile;
    if (tile == NamedTiles.AltarLeft || tile == NamedTiles.AltarRight)
      DigAltar(furniture, x, y);
    else
      DigTomb(furniture, x, y);
  } else {
    DigRock(x, y);
  }
  Cmd.Pending.Clear(PendingCommand::Tunnel);
}

}  // namespace vx
