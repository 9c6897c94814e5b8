/*
 * Sets off floor and chest traps, and runs the open-chest and disarm commands that can set them
 * off. TriggerTrap works out which trap fires from TrapCells.FloorTrap: the square's TrapKind, or
 * the trap of chest Cmd.TargetObject. It sends a trapdoor to Trapdoor and every other name to
 * TrapEffect, then clears the floor trap or marks the chest trap Disarmed. OpenTargetChest and
 * DisarmTrap call it on failure, setting FloorTrap first to choose the source. TrapAttacking is
 * raised for each to-hit roll so combat credits the trap, and a player death cuts every path
 * short.
 */
#include "dungeon/traps.h"

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/feature_calls.h"
#include "dungeon/level.h"
#include "dungeon/loot.h"
#include "dungeon/objects.h"
#include "dungeon/rubble.h"
#include "magic/effects.h"
#include "magic/tile_drawing.h"
#include "monsters/cells.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/find_object.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

TrapCellState TrapCells;

namespace {

bool Dead() { return World.PlayerDeadFlag; }

// A trap's to-hit roll with power p: the trap, not a monster, attacks.
bool TrapHits(long long p) {
  // Clears the current monster before the roll and leaves TrapAttacking raised; TriggerTrap or
  // EndFall lowers it again. Most traps roll with power 125, and the falling rock with 100.
  World.CurMonstPoint = 0;
  TrapCells.TrapAttacking = true;
  FeatureCalls.MonsterHitRoll(p);
  return Combat.HitFlag;
}

// Damage named after the trap; true when the player died of it.
bool Hurt(long long damage, const std::string& trap) {
  // Death is checked right after the damage, so callers can stop before any message that assumes
  // the player lived.
  FeatureCalls.DamagePlayer(damage, trap);
  return Dead();
}

// Where the trap lies: a view cell, or outside the view (nothing drawn).
struct ViewCell {
  int16_t Column = 0, Row = 0;
};

// The first "Floor" square of the new level nothing stands on, else its
// arrival staircase: where a trapdoor lands when its draws find nothing.
bool FallbackLanding(int16_t& x, int16_t& y) {
  // Searches row by row from the top: a free floor at (5, 3) is found before one at (2, 4). Each
  // candidate goes through Gen.FreeSquareX/Y and CheckSquareFree, the same test the random draws
  // use.
  for (int yy = 1; yy <= kMapHeight; ++yy) {
    for (int xx = 1; xx <= kMapWidth; ++xx) {
      if (Level.LevelMap(xx, yy).CellKind != CellKindCode::Floor) continue;
      Store16(Gen.FreeSquareX, xx);
      Store16(Gen.FreeSquareY, yy);
      CheckSquareFree();
      if (BuildCells.FreeSquareAnswer != "Yes") continue;
      x = Gen.FreeSquareX;
      y = Gen.FreeSquareY;
      return true;
    }
  }
  // This second pass runs only when no floor square is free. It takes the first up-staircase tile,
  // in the same row order.
  for (int yy = 1; yy <= kMapHeight; ++yy) {
    for (int xx = 1; xx <= kMapWidth; ++xx) {
      if (Level.LevelMap(xx, yy).TileID != NamedTiles.StairsUp) continue;
      x = static_cast<int16_t>(xx);
      y = static_cast<int16_t>(yy);
      return true;
    }
  }
  return false;
}

void EndFall() {
  TrapCells.TrapAttacking = false;
  Arrival.RecentreFall = false;
  TrapCells.FloorTrap = false;
}

void Trapdoor() {
  if (World.CurrentDepth > 24) {
    // The deepest level has nothing below it: the trap stays as it is.
    ShowMessage(">The trap fails completely.", "Brown");
    return EndFall();
  }
  PlaySound("TrapBlows");
  ShowMessage(">You fell through a trap door!", "Brown");
  Wait(1000);
  PlaySound("FallingDownLevel");
  // RecentreFall stays raised from before BuildLevel until EndFall. The depth is raised first, so
  // BuildLevel makes the level below.
  Arrival.RecentreFall = true;
  Store16(World.CurrentDepth, World.CurrentDepth + 1);
  FeatureCalls.BuildLevel();

  BuildCells.FreeSquareAnswer = "No";
  int16_t x = 0, y = 0;
  bool landed = false;
  // Each landing draw is column 10 + RandomInt(90) and row 10 + RandomInt(50). It counts only if
  // the square's kind is Floor and CheckSquareFree answers Yes. x and y follow every draw, but the
  // fallback overwrites a run that found nothing.
  for (int draw = 0; draw < kMaxLandingDraws && !landed; ++draw) {
    Store16(Gen.FreeSquareX, RandomInt(90) + 10LL);
    Store16(Gen.FreeSquareY, RandomInt(50) + 10LL);
    if (Level.LevelMap(Gen.FreeSquareX, Gen.FreeSquareY).CellKind != CellKindCode::Floor) continue;
    CheckSquareFree();
    landed = BuildCells.FreeSquareAnswer == "Yes";
    x = Gen.FreeSquareX;
    y = Gen.FreeSquareY;
  }
  if (!landed && !FallbackLanding(x, y)) {
    // A level without a floor square or a staircase: where the build left the player.
    x = Player.PlayerX;
    y = Player.PlayerY;
  }
  Player.PrevPlayerX = x;
  Player.PrevPlayerY = y;
  PlacePlayer(x, y);
  ResetDisplayFlags();
  Redraw();
  ShowLabels({{"Depth", std::to_string(World.CurrentDepth), {}}});

  // Feather fall spares the player the 2d6 landing damage. A fatal landing returns before EndFall,
  // so the fall flags stay set.
  if (Player.FeatherFall) {
    ShowMessage(">You gently float down...", "Brown");
  } else {
    ShowMessage(">You hit the floor flat on your face!", "Red");
    PlaySound("FlatOnFace");
    const int16_t damage = RollDice(2, 6);
    if (Hurt(damage, "Trapdoor")) return;
  }
  EndFall();
}

// The hit message and the stat loss come after the damage, so a fatal dart shows neither.
// LowerStat is called with -1 and "Mod".
void DartEffect(const std::string& trap, const char* stat) {
  PlaySound("Dart");
  if (TrapHits(125)) {
    const int16_t damage = RollDice(1, 3);
    if (Hurt(damage, trap)) return;
    ShowMessage(">A small dart hits you.", "Yellow");
    FeatureCalls.LowerStat(stat, -1, "Mod");
    ShowMessage(">You feel weaker.", "Green");
  } else {
    ShowMessage(">A small dart narrowly misses you.", "Red");
  }
}

void GasSounds() {
  PlaySound("Smoke");
  PlaySound("Gas");
}

// The trap's own effect; the caller does the common ending unless the
// player died.
void TrapEffect(const std::string& trap, ViewCell cell) {
  PlayerState& p = Player;
  if (trap == "Arrow Trap") {
    PlaySound("Arrow");
    if (TrapHits(125)) {
      const int16_t damage = RollDice(1, 4);
      if (Hurt(damage, trap)) return;
      ShowMessage(">An arrow hits you.", "Red");
    } else {
      ShowMessage(">An arrow barely misses you.", "Red");
    }
  } else if (trap == "Poison Dart") {
    PlaySound("Dart");
    if (TrapHits(125)) {
      const int16_t damage = RollDice(1, 3);
      if (Hurt(damage, trap)) return;
      ShowMessage(">A small dart hits you.", "Red");
      // Poison adds to any turns already left: a dart that does 3 damage adds 6 + RandomInt(3).
      // HarmSource is set only once the player has survived.
      const long long more = 6LL + RandomInt(damage);
      Store16(p.PoisonedTurns, p.PoisonedTurns + more);
      ShowMessage(">You feel very ill.", "Green");
      Combat.HarmSource = trap;
    } else {
      ShowMessage(">A small dart narrowly misses you.", "Red");
    }
  } else if (trap == "Poison Gas") {
    PlaySound("Gas");
    World.CurMonstPoint = 0;
    // No to-hit roll here: the gas always does its damage and then adds 12 + RandomInt(damage)
    // poisoned turns.
    const int16_t damage = RollDice(1, 4);
    if (Hurt(damage, trap)) return;
    ShowMessage(">A strong smelling yellow gas envelops you.", "Red");
    const long long more = 12LL + RandomInt(damage);
    Store16(p.PoisonedTurns, p.PoisonedTurns + more);
    ShowMessage(">You feel very ill.", "Green");
    Combat.HarmSource = trap;
  } else if (trap == "Teleport Trap") {
    // FreeSquareAnswer is reset before the random teleport over distance 50. TrapAttacking is
    // raised for that effect only.
    BuildCells.FreeSquareAnswer = "No";
    TrapCells.TrapAttacking = true;
    EffectArgs teleport = PlayerEffect(EffectSource::Trap);
    teleport.Distance = 50;
    RunEffect(Effect::RandomTeleport, teleport);
    TrapCells.TrapAttacking = false;
  } else if (trap == "Fire Trap") {
    PlaySound("Fire");
    ShowMessage(">A ball of fire explodes in your face!", "Red");
    // The blast is drawn at the trap's view cell and held for a second before the redraw. All of
    // this happens before the hit roll, so it shows even on a miss.
    DrawTileAt("Fire", cell.Column, cell.Row);
    BlitPrimSurf();
    Wait(1000);
    Redraw();
    if (TrapHits(125)) {
      long long damage = RollDice(1, 8);
      if (p.ResistFire) {
        // Fire resistance divides the damage by three, rounded half to even: 8 becomes 3, 7
        // becomes 2 and 1 becomes 0.
        damage = static_cast<long long>(RoundHalfEven(damage / 3.0));
        ShowMessage(">Your eyebrows are slightly singed.", "Red");
      } else {
        ShowMessage(">You are badly burnt.", "Red");
      }
      if (Hurt(damage, trap)) return;
    }
  } else if (trap == "Acid Trap") {
    ShowMessage(">You are splashed with acid!", "Red");
    PlaySound("Acid");
    DrawTileAt("Acid", cell.Column, cell.Row);
    long long damage = RollDice(1, 8);
    // Resistance cuts acid damage to a third and immunity cuts it to 0. The pack-acid draw comes
    // before the damage and happens regardless of either.
    if (p.ResistAcid) damage = static_cast<long long>(RoundHalfEven(damage / 3.0));
    if (p.ImmuneAcid) damage = 0;
    if (RandomInt(100) <= 3) FeatureCalls.PackAttack("Acid");
    if (Hurt(damage, trap)) return;
  } else if (trap == "Blind Gas") {
    GasSounds();
    ShowMessage(">A stinging gas envelops you! You are covered by a veil of darkness.", "Yellow");
    // Blindness, confusion and sleep set their turn counts instead of adding to them. The seen map
    // is saved before the playfield is blanked.
    Store16(p.BlindTurns, RandomInt(10) + 4LL);
    SaveSeenMap();
    BlindPlayfield();
  } else if (trap == "Confuse Smoke") {
    GasSounds();
    ShowMessage(">A swirling pink smoke envelops you! You are confused. You smile stupidly.", "Yellow");
    Store16(p.ConfusedTurns, RandomInt(12) + 3LL);
  } else if (trap == "Corrode Gas") {
    GasSounds();
    ShowMessage(">A stinging orange gas swirls about you.", "Red");
    FeatureCalls.CorrodeArmor();
  } else if (trap == "Summon Monster") {
    ShowMessage(">A blinding flash erupts around you!", "Yellow");
    RunEffect(Effect::SummonMonsters, PlayerEffect(EffectSource::Trap));
    PlaySound("EventLow");
  } else if (trap == "STR Dart") {
    DartEffect(trap, "STR");
  } else if (trap == "CON Dart") {
    DartEffect(trap, "CON");
  } else if (trap == "Sleep Gas") {
    GasSounds();
    ShowMessage(">A nauseating gas envelops you! You fall asleep.", "Yellow");
    Store16(p.AsleepTurns, RandomInt(10) + 4LL);
  } else if (trap == "Open Pit") {
    PlaySound("TrapBlows");
    ShowMessage(">There is a concealed pit !", "Brown");
    if (TrapHits(125)) {
      const int16_t damage = RollDice(2, 6);
      if (Hurt(damage, trap)) return;
      ShowMessage(">You fall into it!", "Red");
    } else {
      ShowMessage(">You manage to hold on and climb out unharmed.", "Red");
    }
  } else if (trap == "Falling Rock") {
    ShowMessage(">You hear a strange noise. A large rock is falling from the ceiling!", "Yellow");
    PlaySound("Rubble");
    // The rubble drops before the to-hit roll, so it lands even when the rock misses.
    DropRubbleAtPlayer();
    if (TrapHits(100)) {
      const int16_t damage = RollDice(1, 6);
      if (Hurt(damage, trap)) return;
      ShowMessage(">You are hit by the falling rock!", "Red");
    } else {
      ShowMessage(">You jump to one side and avoid it.", "Red");
    }
  }
  // "Multiple" and a name of no trap have no effect of their own.
}

}  // namespace

std::string FloorTrapName(long long kind) {
  static const char* const kNames[] = {"",           "Arrow Trap",     "Poison Dart", "Poison Gas",
                                       "Teleport Trap", "Fire Trap",  "Acid Trap",   "Blind Gas",
                                       "Confuse Smoke", "Corrode Gas", "Summon Monster", "STR Dart",
                                       "CON Dart",   "Sleep Gas",      "Open Pit",    "Trapdoor",
                                       "Falling Rock"};
  // Index 0 holds an empty name, and kind 15 is the trapdoor, which TriggerTrap handles
  // separately. Any kind outside 1..16 yields "", which TrapEffect ignores.
  return kind >= 1 && kind <= 16 ? kNames[kind] : "";
}

void TriggerTrap(int16_t x, int16_t y) {
  TrapCells.TrapAttacking = false;
  // Summoning and teleporting write the shared target cells: keep our own.
  const bool floor = TrapCells.FloorTrap;
  const int16_t chest = Cmd.TargetObject;
  std::string trap;
  ViewCell cell;
  if (floor) {
    trap = FloorTrapName(Level.LevelMap(x, y).TrapKind);
    // The view cell is the map square minus the view origin, plus one: x = 25 with ViewLeft = 20
    // gives column 6. A chest uses its stored playfield cell. When there is neither a floor trap
    // nor a valid chest, trap stays "" and nothing happens.
    Store16(cell.Column, x - View.ViewLeft + 1LL);
    Store16(cell.Row, y - View.ViewTop + 1LL);
  } else if (IsObjectIndex(chest)) {
    trap = ObjectAt(chest).TrapName;
    cell = {ObjectAt(chest).PlayfieldX, ObjectAt(chest).PlayfieldY};
  }

  // A trapdoor leaves the level, so the square's TrapKind is not cleared; Trapdoor ends the fall
  // itself.
  if (trap == "Trapdoor") return Trapdoor();
  TrapEffect(trap, cell);
  if (Dead()) return;

  // Setting the trap off marks the chest Disarmed but keeps its TrapName, unlike
  // MarkChestTrapDisarmed. OpenTargetChest therefore still treats the chest as trapped when it
  // draws the loot.
  if (!floor && IsObjectIndex(chest)) ObjectAt(chest).TrapState = "Disarmed";
  if (floor) {
    Level.LevelMap(x, y).TrapKind = 0;
    TrapCells.FloorTrap = false;
  }
  TrapCells.TrapAttacking = false;
}

void OpenTargetChest() {
  const int16_t chest = Cmd.TargetObject;
  if (!IsObjectIndex(chest)) {
    Cmd.Pending.Clear(PendingCommand::Open);
    return;
  }
  if (!ObjectAt(chest).TrapName.empty()) {
    // Drawn whatever state the trap is in.
    const int16_t sense = RandomInt(10);
    const std::string state = ObjectAt(chest).TrapState;
    // A Primed trap is sensed when the draw is below Perception; with Perception 4, draws under 4
    // sense it. A sensed trap stops the command and leaves the chest shut.
    if (state == "Primed" && sense < Player.Perception) {
      ShowMessage(">You sense a trap.", "Yellow");
      Cmd.Pending.Clear(PendingCommand::Open);
      return;
    }
    // Any state but Disarmed goes off here, including a Primed trap that went unsensed, and the
    // chest stays shut. For a chest trap, the square passed in plays no part.
    if (state != "Disarmed") {
      TrapCells.FloorTrap = false;
      TriggerTrap(ObjectAt(chest).LevelX, ObjectAt(chest).LevelY);
      Cmd.Pending.Clear(PendingCommand::Open);
      return;
    }
  }
  PlaySound("OpenChest");
  ShowMessage(">You open the chest.", "Brown");
  LevelObject& c = ObjectAt(chest);
  if (c.Name == "Small Iron Chest") {
    c.TileID = NamedTiles.OpenSmallIronChest;
    c.Name = "Open Small Iron Chest";
  } else {
    c.TileID = NamedTiles.OpenChest;
  }
  Loot.TreasureSource = "Chest";
  // A chest that still names a trap always draws a loot count. Other chests draw one only when the
  // first draw is 1, and otherwise get none. GenerateLootCount runs even for a count of 0, but the
  // wait and the sound come only when the count is above 0.
  if (!c.TrapName.empty()) {
    Loot.LootCount = RandomInt(3);
  } else if (RandomInt(2) == 1) {
    Loot.LootCount = RandomInt(3);
  } else {
    Loot.LootCount = 0;
  }
  if (Loot.LootCount > 0) {
    Wait(1000);
    PlaySound("Treasure");
  }
  GenerateLootCount();
  Redraw();
  Cmd.Pending.Clear(PendingCommand::Open);
}

void DisarmTrap() {
  const int16_t tx = Cmd.TargetX, ty = Cmd.TargetY;
  // FindObjectAt fills TargetObjectTile and TargetObject for the target square. Any object found
  // there is handled as a chest, and the floor trap under it is then not considered.
  FindObjectAt();
  PlayerState& p = Player;
  // Disarm works out to 2 DEX + 2 INT - 20 + level: DEX 14, INT 12 and level 5 give 37. The trap
  // is disarmed when RandomInt(120) is at most that value; otherwise it goes off.
  Store16(p.Disarm, (static_cast<long long>(p.DEX) + p.INT) + (p.INT - 10LL) + (p.DEX - 10LL) + p.ExpLevel);

  if (Cmd.TargetObjectTile != 0) {
    const int16_t chest = Cmd.TargetObject;
    if (ObjectAt(chest).TrapName.empty() || ObjectAt(chest).TrapState != "Primed") {
      ShowMessage(">There is nothing to disarm here.", "Brown");
    } else {
      PlaySound("Disarming");
      Wait(1000);
      if (RandomInt(120) > p.Disarm) {
        ShowMessage(">You have set off the trap!", "Yellow");
        // FloorTrap picks the source for TriggerTrap: false for the chest, true for the floor
        // square.
        TrapCells.FloorTrap = false;
        TriggerTrap(ObjectAt(chest).LevelX, ObjectAt(chest).LevelY);
      } else {
        ShowMessage(">You have disarmed the trap.", "Yellow");
        MarkChestTrapDisarmed();
      }
    }
  } else if (Level.LevelMap(tx, ty).TrapKind != 0) {
    PlaySound("Disarming");
    Wait(1000);
    if (RandomInt(120) > p.Disarm) {
      ShowMessage(">You have set off the trap!", "Yellow");
      TrapCells.FloorTrap = true;
      TriggerTrap(tx, ty);
    } else {
      ShowMessage(">You have disarmed the trap.", "Yellow");
      Level.LevelMap(tx, ty).TrapKind = 0;
    }
  } else {
    ShowMessage(">There is nothing to disarm here.", "Brown");
  }
  Cmd.Pending.Clear(PendingCommand::Disarm);
}

void MarkChestTrapDisarmed() {
  // Only a Primed trap changes. Clearing TrapName makes the chest count as untrapped when it is
  // opened, so its loot uses the plain draw.
  if (!IsObjectIndex(Cmd.TargetObject)) return;
  LevelObject& c = ObjectAt(Cmd.TargetObject);
  if (c.TrapState != "Primed") return;
  c.TrapState = "Disarmed";
  c.TrapName = "";
}

}  // namespace vx
