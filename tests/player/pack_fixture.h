// Test support for the pack commands: items carried and laid on the floor
// by hand, the item pictures' keys from the shipped manifest, and the other
// subsystems' routines the pack calls replaced by recorders. Include from
// tests only.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/feature_calls.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "magic/effects.h"
#include "monsters/turn.h"
#include "player/cells.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "player/screens.h"

namespace vx {

// What the recorders saw, in order.
inline std::vector<std::string>& PackRecord() {
  static std::vector<std::string> calls;
  return calls;
}

inline void RecordPack(const std::string& what) { PackRecord().push_back(what); }

// The pack's outside routines and the effects of potions and scrolls as
// recorders. The monsters' turn, the level builder and the effects only
// note that they ran; wielding and identifying end their modes as the real
// ones do.
inline void RecordPackCalls() {
  PackRecord().clear();
  MonstersTurn = [] { RecordPack("LevelObjects"); };
  PackCalls.ProcessWield = [] {
    RecordPack("ProcessWield");
    Cmd.Pending.Clear(PendingCommand::Wield);
  };
  PackCalls.IdentifyItem = [] {
    RecordPack("IdentifyItem");
    Cmd.Pending.Clear(PendingCommand::Identify);
  };
  PackCalls.UncurseItem = [] { RecordPack("UncurseItem"); };
  FeatureCalls.BuildLevel = [] { RecordPack("BuildLevel " + std::to_string(World.CurrentDepth)); };
  PackCalls.BeamMeDown = [] { RecordPack("BeamMeDown"); };
  Effects[Effect::DropVomit] = [](const EffectArgs&) { RecordPack("DropVomit"); };
  Effects[Effect::TeleportPlayer] = [](const EffectArgs& a) {
    RecordPack("TeleportPlayer " + std::to_string(a.Distance));
  };
  Effects[Effect::LightArea] = [](const EffectArgs&) { RecordPack("LightArea"); };
  Effects[Effect::DarkenRoom] = [](const EffectArgs&) { RecordPack("DarkenRoom"); };
  Effects[Effect::DetectMonsters] = [](const EffectArgs&) { RecordPack("DetectMonsters"); };
  Effects[Effect::DetectTreasure] = [](const EffectArgs&) { RecordPack("DetectTreasure"); };
  Effects[Effect::DetectObjects] = [](const EffectArgs&) { RecordPack("DetectObjects"); };
  Effects[Effect::LocateTraps] = [](const EffectArgs&) { RecordPack("LocateTraps"); };
  Effects[Effect::ShowStairsOnMap] = [](const EffectArgs&) { RecordPack("ShowStairsOnMap"); };
  Effects[Effect::ConfuseMonsters] = [](const EffectArgs&) { RecordPack("ConfuseMonsters"); };
  Effects[Effect::SleepMonsters] = [](const EffectArgs&) { RecordPack("SleepMonsters"); };
  Effects[Effect::HasteMonsterBeam] = [](const EffectArgs&) { RecordPack("HasteMonsterBeam"); };
  Effects[Effect::SummonMonsters] = [](const EffectArgs&) { RecordPack("SummonMonsters"); };
  Effects[Effect::SummonUndead] = [](const EffectArgs&) { RecordPack("SummonUndead"); };
  Effects[Effect::CreateTraps] = [](const EffectArgs&) { RecordPack("CreateTraps"); };
  Effects[Effect::CreateFood] = [](const EffectArgs&) { RecordPack("CreateFood"); };
}

inline bool PackRecorded(const std::string& what) {
  for (const auto& c : PackRecord())
    if (c == what) return true;
  return false;
}

// The keys of the shipped item pictures, in stored order.
inline std::vector<std::string> ShippedIconKeys() {
  std::vector<std::string> keys;
  std::ifstream in(std::string(VEXHOLM_SOURCE_DIR) + "/media/ui/icons.txt");
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.rfind('\t');
    if (tab != std::string::npos) keys.push_back(line.substr(0, tab));
  }
  EXPECT_FALSE(keys.empty()) << "media/ui/icons.txt";
  return keys;
}

// Carries an item: a free slot and a row at the end of the list, tied by
// `key`. The item shows `shown`; it counts as identified when that is its
// full name. Returns the slot.
inline int CarryItem(const std::string& shown, const std::string& full, const std::string& type,
                     const std::string& key, int value = 10, int32_t weight = 0) {
  const int16_t slot = FirstFreeSlot();
  EXPECT_TRUE(IsPackSlot(slot)) << "the pack is full";
  InvItem& it = NewSlotItem(slot);
  it.Name = shown;
  it.FullName = full;
  it.Type = type;
  it.Value = static_cast<int16_t>(value);
  it.Weight = weight;
  it.Quantity = 1;
  it.Identified = shown == full;
  it.Passable = "Yes";
  it.ItemKey = key;
  ListRow& row = CurInv.Add();
  row.Text = shown;
  row.SubItem(kKeySubItem) = key;
  return slot;
}

// An object lying on (x, y), as a level's creators leave one.
inline int LayObject(int x, int y, const std::string& name, const std::string& full, const std::string& type,
                     int32_t weight = 100, bool identified = true) {
  const int16_t i = AppendObject();
  LevelObject& o = Level.LevelObjectList[static_cast<size_t>(i)];
  o.Name = name;
  o.FullName = full;
  o.Type = type;
  o.Weight = weight;
  o.Identified = identified;
  o.Passable = "Yes";
  o.TileID = GetTileIndex(name);
  o.LevelX = static_cast<int16_t>(x);
  o.LevelY = static_cast<int16_t>(y);
  ++Level.NextObjectIndex;
  return i;
}

// The labels of the main window as the player code last wrote them.
inline std::map<std::string, std::string>& LabelsWritten() {
  static std::map<std::string, std::string> labels;
  return labels;
}
inline void RecordLabels() {
  LabelsWritten().clear();
  PlayerScreens.ShowLabels = [](const std::vector<LabelText>& labels) {
    for (const LabelText& l : labels) LabelsWritten()[l.Label] = l.Caption;
  };
}

// A new pack list and slots for each case of a table.
inline void EmptyPack() {
  ResetPack();
  PackCells = PackCellState{};
}

}  // namespace vx
