// The level's monsters in a saved game: the count, then each monster of the
// chain, the last one first. The links are not saved; a load chains the
// monsters in file order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/save_codec.h"
#include "dungeon/level.h"

namespace vx {

// A monster's 58 saved fields in order. `io` is a FieldWriter or FieldReader.
template <typename Io, typename M>
void MonsterFields(Io& io, M& m) {
  io.Text(m.Name);
  io.Int16(m.TileID);
  io.Int16(m.LevelX);
  io.Int16(m.LevelY);
  io.Int16(m.PlayfieldX);
  io.Int16(m.PlayfieldY);
  io.Int16(m.TileUnder);
  io.Int16(m.HP);
  io.Int16(m.AC);
  io.Int16(m.Level);
  io.Text(m.AttackTypes);
  io.Text(m.AttackDesc);
  io.Int16(m.DetectRadius);
  io.Int16(m.SleepCount);
  io.Int16(m.Speed);
  io.Int16(m.OldSpeed);
  io.Int16(m.SlowWait);
  io.Int16(m.HasteTimer);
  io.Int16(m.SlowTimer);
  io.Int16(m.SpareNumber);
  io.Flag(m.SpareFlag1);
  io.Int16(m.ConfusedCount);
  io.Flag(m.SpareFlag2);
  io.Flag(m.Invisible);
  io.Flag(m.Multiply);
  io.Flag(m.ThroughDoor);
  io.Flag(m.ThroughWall);
  io.Flag(m.ThroughCreat);
  io.Flag(m.PicksUp);
  io.Flag(m.Digs);
  io.Int16(m.DamRoll);
  io.Int16(m.DamSides);
  io.Int16(m.Dam2Roll);
  io.Int16(m.Dam2Sides);
  io.Int16(m.Dam3Roll);
  io.Int16(m.Dam3Sides);
  io.Text(m.State);
  io.Text(m.OldState);
  io.Text(m.Carries);
  io.Text(m.MaxGoldObj);
  io.Text(m.Def);
  io.Int16(m.ExpForKill);
  io.Text(m.Weapon);
  io.Text(m.ExtraText);
  io.Text(m.Spells);
  io.Text(m.MoveType);
  io.Int16(m.HPRoll);
  io.Int16(m.HPSides);
  io.Int16(m.FullHP);
  io.Int16(m.Sleep);
  io.Int16(m.MultCount);
  io.Int16(m.Intel);
  io.Int16(m.RetreatX);
  io.Int16(m.RetreatY);
  io.Int16(m.RetreatFromX);
  io.Int16(m.RetreatFromY);
  io.Int16(m.EvadeCount);
  io.Int16(m.StolenGold);
}

// The smallest monster record: 37 numbers, 9 flags and twelve empty texts.
constexpr std::size_t kSavedMonsterMinBytes = 95;
// Elements 0..n must stay numbered by a 16-bit MonstCount.
constexpr int kMostSavedMonsters = INT16_MAX - 1;

// The words a monster's State holds; OldState may also be "".
bool IsMonsterStateWord(std::string_view word);

struct SavedMonsters {
  std::vector<Monster> Monsters;  // in file order: they become elements 1..n
};

// Writes the monsters of MonsterList's chain; a chain that leaves the list or
// comes back on itself fails the save.
void WriteMonstersSection(SaveWriter& out);
// Decodes and checks the section into `staged`; throws SaveError, never
// touches the game.
void ReadMonstersSection(SaveReader& in, SavedMonsters& staged);
// Replaces MonsterList by the head and the staged monsters chained in order.
void CommitMonstersSection(const SavedMonsters& staged);

}  // namespace vx
