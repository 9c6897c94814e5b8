// Monsters of a new level: one monster of a kind on a square, the depth cap
// of the random kinds, and the filling of a room (or the village).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/gamedata.h"
#include "dungeon/level.h"

namespace vx {

// Links element max(MonstCount, 1) of the monster list after the tail, the
// list grown to hold it, and answers it blank but for its links. Moving
// MonstCount on is the caller's.
Monster& LinkNewMonster();
// Appends a monster of kind Gen.NewMonsterKind on (Gen.PlaceX, Gen.PlaceY).
void SpawnMonster();
// The kind's armour, senses, speed, flags, experience, level, hit-point and
// attack dice and wits, as a monster of that kind has them (nothing is drawn).
void TakeKindTraits(Monster& m, const MonsterType& t);
// The texts a monster takes from its kind, but for Def, which the builder
// reads while it places monsters (MHP there, WTG in LevelHasWinMonster).
void CopyKindTexts(Monster& m, const MonsterType& t);
void SetMonsterDepthCap();
// The tile whose name is the kind's name (the last of that name); 0 when none.
int16_t MonsterTileNumber(long long kind);
// Fills the newest room, or the village at depth 0, with monsters and objects.
void PopulateRoom();
// The guard kind a guard room of this depth holds; empty above depth 25.
std::string_view GuardKindName(int depth);

}  // namespace vx
