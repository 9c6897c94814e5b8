#include "magic/summoning.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/monster_place.h"
#include "dungeon/objects.h"
#include "magic/flags.h"
#include "monsters/services.h"
#include "monsters/square_index.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

namespace {

struct Square {
  int16_t X, Y;
};

// One of the sixteen squares one or two steps off both the player's column
// and row; none when it is off the map, not plain floor, or taken by an
// object or a monster. A refused square is not drawn again.
std::optional<Square> SummonSquare() {
  const int sx = RandomInt(2) == 1 ? 1 : -1;
  const int dx = sx * RandomInt(2);
  const int sy = RandomInt(2) == 1 ? 1 : -1;
  const int dy = sy * RandomInt(2);
  const long long x = static_cast<long long>(Player.PlayerX) + dx, y = static_cast<long long>(Player.PlayerY) + dy;
  if (!LevelMapGrid::IsOnMap(x, y)) return std::nullopt;
  if (!(Level.LevelMap(x, y).CellKind == "Floor")) return std::nullopt;
  if (ObjectAtXY(x, y) || MonsterAtXY(x, y)) return std::nullopt;
  return Square{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// The deepest kind a summons may draw: up to five places past the level's
// own draws, within the kinds the game data has (and never above the first
// summoned kind, so the range is never empty).
int16_t SummonCeiling() {
  const long long hi = static_cast<long long>(RandomInt(5)) + Gen.MonsterDepthCap;
  const long long last = std::min<long long>(MonsterTypeCount(), kMaxMonsterTypes);
  return Clamp16(std::max<long long>(std::min(hi, last), kFirstSummonKind));
}

// The list's count is 16-bit: a level that full takes nobody more.
bool ListFull() { return Level.MonstCount >= INT16_MAX; }

void Spawn(int16_t kind, Square at) {
  Gen.NewMonsterKind = kind;
  Gen.PlaceX = at.X;
  Gen.PlaceY = at.Y;
  SpawnMonster();
  NoteMonsterAdded(at.X, at.Y);
  // Shown one by one.
  MakePlayfield();
  BlitPrimSurf();
}

const char* const kNobodyCame = ">The air crackles around you for a moment then settles.";

}  // namespace

void SummonMonsters(const EffectArgs&) {
  if (World.CurrentDepth == 0) {
    ShowMessage(">Powerful magic prevents the monsters from appearing.", "Red");
    return;
  }
  const int16_t before = Level.MonstCount;
  const bool single = MagicFx.MonsterCasting;
  const int count = single ? 1 : RandomInt(12) + 3;
  for (int i = 0; i < count && !ListFull(); ++i) {
    const std::optional<Square> at = SummonSquare();
    if (!at) continue;
    const int16_t hi = SummonCeiling();
    Spawn(RandomRange(kFirstSummonKind, hi), *at);
  }
  if (single && Level.MonstCount > before)
    ShowMessage(">A monster appears out of thin air next to you !", "Red");
  else if (Level.MonstCount == before)
    ShowMessage(kNobodyCame, "Red");
  else
    ShowMessage(">Monsters appear out of thin air around you !", "Red");
}

void SummonUndead(const EffectArgs&) {
  if (World.CurrentDepth == 0) {
    ShowMessage(">Powerful magic prevents the undead from appearing.", "Red");
    return;
  }
  const int16_t before = Level.MonstCount;
  const bool single = MagicFx.MonsterCasting;
  const int count = single ? 1 : RandomInt(5) + 1;
  const int16_t hi = SummonCeiling();
  int16_t kind = 0;
  for (int draw = 0; draw < kUndeadKindDraws && kind == 0; ++draw) {
    const int16_t k = RandomRange(kFirstSummonKind, hi);
    if (IsMonsterKind(k) && InStrNoCase(MonsterTypes[k].Def, "HSU") > 0) kind = k;
  }
  if (kind != 0) {
    for (int i = 0; i < count && !ListFull(); ++i)
      if (const std::optional<Square> at = SummonSquare()) Spawn(kind, *at);
  }
  if (single && Level.MonstCount > before) {
    ShowMessage(">An undead monster appears out of thin air next to you !", "Red");
  } else if (Level.MonstCount == before) {
    ShowMessage(kNobodyCame, "Red");
  } else {
    ShowMessage(">Undead monsters appear out of thin air around you !", "Red");
    PlaySound("EventLow");
  }
}

void CreateTraps(const EffectArgs&) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const long long x = static_cast<long long>(Player.PlayerX) + dx, y = static_cast<long long>(Player.PlayerY) + dy;
      if (LevelMapGrid::IsOnMap(x, y)) Level.LevelMap(x, y).TrapKind = RandomInt(16);
    }
}

void CreateFood(const EffectArgs&) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const long long x = static_cast<long long>(Player.PlayerX) + dx, y = static_cast<long long>(Player.PlayerY) + dy;
      if (!LevelMapGrid::IsOnMap(x, y)) continue;
      if (RandomInt(2) != 1 || ObjectAtXY(x, y)) continue;
      // The terrain is not looked at: food may lie in a wall.
      const std::string name = RandomInt(2) == 1 ? "Meat" : "Apple";
      const int16_t next = Level.NextObjectIndex;
      LayKindObject(name, static_cast<int16_t>(x), static_cast<int16_t>(y), Clamp16(View.PFPlayerX + dx),
                    Clamp16(View.PFPlayerY + dy), Level.LevelMap(x, y).TileID);
      if (Level.NextObjectIndex != next) ObjectAt(static_cast<int16_t>(Level.NextObjectIndex - 1)).Type = "Food";
    }
  MarkSquareIndexStale();
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace vx
