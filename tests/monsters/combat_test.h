// Fixture for the fighting tests: the shipped game data and sprite sheet, a
// new character standing in a small lit room at depth 5 with monsters put
// beside it, and records of the labels, sounds and messages shown.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "kit/scripted_random.h"
#include "level_fixture.h"
#include "monsters/cells.h"
#include "monsters/services.h"
#include "player/new_character.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/render_test.h"

namespace vx {

class CombatTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    sys->soundLengthMs = 0;  // every request is heard, however close
    PlayerScreens.ShowLabels = [this](const std::vector<LabelText>& labels) {
      // As the main window keeps them: a label without a new colour keeps its old one.
      for (const LabelText& l : labels) {
        LabelText& shown = labels_[l.Label];
        shown.Label = l.Label;
        shown.Caption = l.Caption;
        if (l.ForeColor) shown.ForeColor = l.ForeColor;
      }
    };
    PlayerScreens.DrawOnSilhouette = [](const std::string&, int, int) {};
    {
      ScriptedRandom keys{5, 1000, 7, 2000};
      InitNewPlayer("Mirabel", StatRoll{12, 14, 12, 12, 12, 10});
    }
    World.CurrentDepth = 5;
    BuildFixtureLevel({"#######",  //
                       "#.....#",  //
                       "#.....#",  //
                       "#.....#",  //
                       "#######"},
                      58, 39, true);
    PlaceAndCentre(60, 41);
  }

 public:
  // A monster of kind `name` on (x, y), with every field its kind gives,
  // awake; 1 east of the player by default.
  int AddMonster(const std::string& name, int x = 61, int y = 41) {
    const int i = AddFixtureMonster(name, x, y);
    Monster& m = Level.MonsterList[static_cast<size_t>(i)];
    const MonsterType& t = MonsterTypes[MonsterIndexByName(name)];
    m.AttackTypes = t.AttackTypes;
    m.AttackDesc = t.AttackDesc;
    m.DamRoll = t.DamRoll;
    m.DamSides = t.DamSides;
    m.Dam2Roll = t.Dam2Roll;
    m.Dam2Sides = t.Dam2Sides;
    m.Dam3Roll = t.Dam3Roll;
    m.Dam3Sides = t.Dam3Sides;
    m.Weapon = t.Weapon;
    m.Spells = t.Spells;
    m.Carries = t.Carries;
    m.MaxGoldObj = t.MaxGoldObj;
    m.ExpForKill = t.ExpForKill;
    m.Multiply = t.Multiply;
    m.HP = m.FullHP = 30;
    m.State = "Attack";
    MakePlayfield();
    return i;
  }
  // The monster becomes the current one.
  Monster& Current(int i) {
    World.CurMonstPoint = static_cast<int16_t>(i);
    return Level.MonsterList[static_cast<size_t>(i)];
  }
  static void Learn(const std::string& kind) { MonsterTypes[MonsterIndexByName(kind)].Known = true; }

  // Whether a line was written to the message window (in that colour).
  bool Shown(const std::string& text, const std::string& colour = {}) const {
    return std::any_of(sys->texts.begin(), sys->texts.end(), [&](const auto& t) {
      return t.text == text && (colour.empty() || t.fg == ColourOf(colour));
    });
  }
  // The message lines written since the start, each once, oldest first.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& t : sys->texts)
      if (t.x == kMessageLeft && std::find(out.begin(), out.end(), t.text) == out.end()) out.push_back(t.text);
    return out;
  }
  const LabelText* Label(const std::string& name) const {
    auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : &it->second;
  }
  uint64_t SleptMs() const {
    uint64_t ms = 0;
    for (uint32_t s : sys->sleeps) ms += s;
    return ms;
  }

  std::map<std::string, LabelText> labels_;
};

}  // namespace vx
