#include "monsters/breeding.h"

#include <algorithm>

#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "monsters/services.h"
#include "monsters/square_index.h"
#include "monsters/turn.h"
#include "player/player.h"
#include "render/light.h"

namespace vx {

namespace {

constexpr int16_t kNoMoreBreeding = 99;
constexpr int16_t kLevelBreedingLimit = 300;

// Passable, not the player's square, no monster and no blocking object
// there (through the square index); never the map's outer ring.
bool FreeForCopy(int16_t x, int16_t y) {
  if (!LevelMapGrid::IsOnMap(x, y) || OnOuterRing(x, y)) return false;
  if (!Level.LevelMap(x, y).Passable) return false;
  if (x == Player.PlayerX && y == Player.PlayerY) return false;
  const SquareInfo s = SquareContents(x, y);
  return s.Monsters == 0 && s.BlockingObjects == 0;
}

// The copy takes every field of the breeder's kind that a monster needs, so
// that it fights with all three attacks, dozes off, weighs its chances
// (FullHP is its rolled hit points) and breeds true in its turn.
void CopyBreeder(Monster& c, const Monster& b, int16_t x, int16_t y) {
  c.LevelX = x;
  c.LevelY = y;
  c.TileUnder = Level.LevelMap(x, y).TileID;
  c.HP = RollDice(b.HPRoll, b.HPSides);
  c.FullHP = c.HP;
  c.Name = b.Name;
  c.TileID = b.TileID;
  c.AC = b.AC;
  c.AttackTypes = b.AttackTypes;
  c.AttackDesc = b.AttackDesc;
  c.DamRoll = b.DamRoll;
  c.DamSides = b.DamSides;
  c.Dam2Roll = b.Dam2Roll;
  c.Dam2Sides = b.Dam2Sides;
  c.Dam3Roll = b.Dam3Roll;
  c.Dam3Sides = b.Dam3Sides;
  c.HPRoll = b.HPRoll;
  c.HPSides = b.HPSides;
  c.DetectRadius = b.DetectRadius;
  c.Speed = b.Speed;
  c.Carries = b.Carries;
  c.Def = b.Def;
  c.ExpForKill = b.ExpForKill;
  c.Level = b.Level;
  c.MaxGoldObj = b.MaxGoldObj;
  c.Spells = b.Spells;
  c.Weapon = b.Weapon;
  c.MoveType = b.MoveType;
  c.Invisible = b.Invisible;
  c.Multiply = b.Multiply;
  c.ThroughDoor = b.ThroughDoor;
  c.ThroughWall = b.ThroughWall;
  c.ThroughCreat = b.ThroughCreat;
  c.PicksUp = b.PicksUp;
  c.Digs = b.Digs;
  c.ExtraText = b.ExtraText;
  c.Sleep = b.Sleep;
  c.Intel = b.Intel;
  c.State = "Attack";
  c.SleepCount = 0;
  c.MultCount = 0;
}

// False when breeding stopped in a way that also skips picking up.
bool Breed() {
  if (Level.LevelMonsterTotal > kLevelBreedingLimit || CurMonst().MultCount == kNoMoreBreeding) return false;
  int16_t x = 0, y = 0;
  bool found = false;
  for (int tries = 0; tries < 9 && !found; ++tries) {
    const int16_t column = RandomInt(3);
    const int16_t row = RandomInt(3);
    x = Clamp16(CurMonst().LevelX - 2 + column);
    y = Clamp16(CurMonst().LevelY - 2 + row);
    found = !(x == CurMonst().LevelX && y == CurMonst().LevelY) && FreeForCopy(x, y);
  }
  if (!found) return false;
  Store16(CurMonst().MultCount, CurMonst().MultCount + 1);
  if (CurMonst().MultCount >= 3) {
    CurMonst().MultCount = kNoMoreBreeding;
    return false;
  }

  AppendMonsterCopy(World.CurMonstPoint, x, y);
  Store16(Level.LevelMonsterTotal, Level.LevelMonsterTotal + 1);
  MonsterTurn.MovesUnseen = true;
  RedrawAfterMonsterMove();
  return true;
}

bool TakenByMonsters(const std::string& type) { return type == "Potion" || type == "Gold" || type == "Scroll"; }

void PickUp() {
  auto& objects = Level.LevelObjectList;
  const int16_t x = CurMonst().LevelX, y = CurMonst().LevelY;
  long long first = -1;
  if (!objects.empty() && objects[0].LevelX == x && objects[0].LevelY == y) {
    first = 0;
  } else {
    first = SquareContents(x, y).FirstObject;
    if (first == 0) first = -1;
  }
  if (first < 0) return;
  LevelObject& o = objects[static_cast<size_t>(first)];
  if (!TakenByMonsters(o.Type)) return;
  o.LevelX = o.LevelY = o.PlayfieldX = o.PlayfieldY = 0;
  MarkSquareIndexStale();
}

}  // namespace

int16_t AppendMonsterCopy(int16_t index, int16_t x, int16_t y) {
  if (index < 1 || static_cast<size_t>(index) >= Level.MonsterList.size()) return 0;
  const auto n = static_cast<int16_t>(std::max<int16_t>(Level.MonstCount, 1));
  // Linking may move the list: the original is looked up after it.
  Monster& copy = LinkNewMonster();
  CopyBreeder(copy, Level.MonsterList[static_cast<size_t>(index)], x, y);
  NoteMonsterAdded(x, y);
  Level.MonstCount = Clamp16(static_cast<long long>(n) + 1);
  return n;
}

void MonsterMultiply() {
  const long long index = World.CurMonstPoint;
  if (index < 1 || index >= static_cast<long long>(Level.MonsterList.size())) return;
  MonsterTurn.MoveAnswer = "No";
  if (CurMonst().Multiply && LineOfSight(CurMonst().LevelX, CurMonst().LevelY, Player.PlayerX, Player.PlayerY) &&
      RandomInt(3) == 1) {
    if (!Breed()) return;
  }
  if (CurMonst().PicksUp && RandomInt(3) == 1) PickUp();
}

}  // namespace vx
