// A small game for the worn-item tests: a handful of item kinds, a player
// with plain statistics, and recorders in place of the screens.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "game_test.h"
#include "player/cells.h"
#include "player/equipment.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"

namespace vx {

class EquipTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    drawn.clear();
    shown.clear();
    ratings.clear();
    events.clear();
    GameDataTables t;
    struct Kind {
      const char* name;
      const char* type;
      int16_t ac;
    };
    const Kind kinds[] = {
        {"Dagger (Bodkin)", "Sword", 0},    {"Longsword", "Sword", 0},        {"Rapier", "Sword", 0},
        {"Dwarven Pick", "Digging", 0},     {"Iron Helm", "Helm", 3},         {"Cloak", "Cloak", 1},
        {"Velvet Mantle", "Cloak", 1},      {"Cloakweave Hauberk", "Armor", 6}, {"Soft Leather Armor", "Armor", 8},
        {"Small Leather Shield", "Shield", 2}, {"Leather Gloves", "Gloves", 1}, {"Soft Leather Boots", "Boots", 2},
        {"Gold Ring", "Ring", 0},           {"Ancient Ruby Amulet", "Amulet", 0}, {"Wand", "Wand", 0},
        {"Staff", "Staff", 0},              {"Meat", "Food", 0},              {"Green Potion", "Potion", 0},
        {"Scroll", "Scroll", 0},            {"Beginner's Magik", "Book", 0},
    };
    t.ItemKinds.Resize(static_cast<long long>(std::size(kinds)));
    int16_t n = 0;
    for (const Kind& k : kinds) {
      ++n;
      ItemKind& row = t.ItemKinds[n];
      row.Name = k.name;
      row.Type = k.type;
      row.AC = k.ac;
      row.Number = n;
    }
    InstallGameData(std::move(t));
    ItemIcons.Keys = {"What?", "StoneSlab", "Dagger (Bodkin)", "Longsword", "Iron Helm", "Cloak", "Gold Ring",
                      "Wand", "Staff", "Ancient Ruby Amulet"};
    PlayerScreens.DrawOnSilhouette = [this](const std::string& key, int x, int y) { drawn.emplace_back(key, x, y); };
    PlayerScreens.ShowLabels = [this](const std::vector<LabelText>& labels) {
      for (const LabelText& l : labels) {
        shown[l.Label] = l;
        events.push_back(l.Label);
      }
    };
    PlayerScreens.ShowInventoryLabels = [this](const std::vector<LabelText>& labels) {
      for (const LabelText& l : labels) ratings[l.Label] = l;
      events.push_back("ratings");
    };
    PlayerScreens.LetEventsRun = [] {};

    PlayerState& p = Player;
    p.ExpLevel = 1;
    p.PlayerSpeed = 11;
    p.MaxSTR = p.STR = 12;
    p.MaxINT = p.INT = 14;
    p.MaxWIS = p.WIS = 11;
    p.MaxDEX = p.DEX = 12;
    p.MaxCON = p.CON = 12;
    p.MaxCHA = p.CHA = 10;
    p.SavingBase = 36;
    p.PerceptionBase = 20;
    p.HitPoints = p.MaxHitPoints = 12;
    p.ManaPoints = p.MaxManaPoints = 3;
  }

  // A fresh game within one test, for table cases.
  void Fresh() {
    ResetAll();
    SetUp();
  }

  // A carried item: pack slot `slot` with its row appended to CurInv. The
  // type comes from the item kinds, as the game finds it.
  static InvItem& Carry(int slot, const std::string& name, const std::string& key) {
    InvItem& it = NewSlotItem(slot);
    it.Name = it.FullName = name;
    it.Type = GetItemType(BaseName(StripQuantity(name)));
    it.Quantity = 1;
    it.Identified = true;
    it.ItemKey = key;
    ListRow& row = CurInv.Add();
    row.Text = name;
    row.Icon = row.SmallIcon = ItemIconFor(BaseName(name));
    row.SubItem(kKeySubItem) = key;
    return it;
  }

  // Space in wield mode on the row of `key`.
  static void Wield(const std::string& key) {
    Cmd.Pending.Set(PendingCommand::Wield);
    SelectedInvRow = GetListRefNum(key);
    ProcessWield();
  }

  // Take-off mode with the pack open, then the letter.
  static bool TakeOff(char letter) {
    Cmd.Pending.Set(PendingCommand::TakeOff);
    Screens.InventoryOpen = true;
    return TakeOffItem(letter);
  }

  static std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (const ListRow& r : CurInv.Rows) texts.push_back(r.Text);
    return texts;
  }

  std::vector<std::tuple<std::string, int, int>> drawn;
  std::map<std::string, LabelText> shown;
  std::map<std::string, LabelText> ratings;
  std::vector<std::string> events;  // label names in the order written; "ratings" for the skill labels
};

}  // namespace vx
