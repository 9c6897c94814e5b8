// Casting a spell: the failure value, the roll, the mana, a cast beyond the
// mana (faint, damaged health, death), confusion and the ending order; the
// Remove Curse spell handing its choice to the pack screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/screens.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/windows.h"
#include "kit/call_log.h"
#include "kit/scripted_random.h"
#include "magic/effects.h"
#include "magic/flags.h"
#include "magic/spells.h"
#include "monsters/turn.h"
#include "player/inventory_window.h"
#include "player/pack_screen.h"
#include "player/player.h"
#include "render/status_panel.h"
#include "render/render_test.h"

namespace vx {
namespace {

SpellInfo Spell(int16_t fail, int16_t level, int16_t cost) {
  SpellInfo s;
  s.SpellFail = fail;
  s.Level = level;
  s.ManaCost = cost;
  return s;
}

TEST(SpellFailureTest, LevelsManaAndIntelligenceMoveItWithinFiveAndNinetyFive) {
  struct Case {
    SpellInfo spell;
    int16_t expLevel, mana, maxInt;
    int16_t failure;
  };
  const Case cases[] = {
      {Spell(20, 1, 1), 1, 10, 11, 20},   // intelligence 10..12 changes nothing
      {Spell(20, 1, 1), 1, 10, 10, 20},
      {Spell(20, 1, 1), 1, 10, 12, 20},
      {Spell(20, 1, 1), 1, 10, 9, 26},    // 2 a point below 12
      {Spell(20, 1, 1), 1, 10, 15, 14},   // 2 a point above 12
      {Spell(20, 3, 1), 1, 10, 11, 26},   // a spell above the player's level
      {Spell(20, 1, 1), 4, 10, 11, 11},   // and below it
      {Spell(30, 1, 4), 1, 2, 8, 48},     // a deficit of 2 adds 10
      {Spell(20, 1, 1), 20, 10, 18, 5},   // -49 held at 5
      {Spell(40, 1, 30), 1, 0, 3, 95},    // far beyond the mana, held at 95
      {Spell(20, 1, 0), 1, 0, 11, 20},    // a free spell is never beyond the mana
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fail " + std::to_string(c.spell.SpellFail) + " level " + std::to_string(c.spell.Level) +
                 " cost " + std::to_string(c.spell.ManaCost) + " / exp " + std::to_string(c.expLevel) + " mana " +
                 std::to_string(c.mana) + " INT " + std::to_string(c.maxInt));
    EXPECT_EQ(SpellFailure(c.spell, c.expLevel, c.mana, c.maxInt), c.failure);
  }
}

class CastSpellTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    World.CurrentDepth = 5;
    Player.ExpLevel = 1;
    Player.MaxINT = 11;
    Player.ManaPoints = 10;
    Player.MaxManaPoints = 10;
    Player.HitPoints = Player.MaxHitPoints = 20;
    Recorded().clear();
    // The monsters' turn and the effect record what the cast left for them.
    MonstersTurn = [] {
      Record(std::string("LevelObjects") + (Cmd.CastMode() ? " cast" : "") +
             (SpellFx.CurrentEffect.empty() ? "" : " effect"));
    };
    Effects[Effect::CastMagicMissile] = [](const EffectArgs& a) {
      Record("CastMagicMissile " + a.Direction + " " + std::to_string(a.DamRoll) + "d" + std::to_string(a.DamSides));
    };
    Effects[Effect::DetectMonsters] = [](const EffectArgs&) { Record("DetectMonsters"); };
    sys->soundLengthMs = 0;
    sys->played.clear();
  }
  void TearDown() override { Recorded().clear(); }

  // The spell as the spell book leaves it: chosen, named, the cast under way
  // at the book's key rate.
  static void Choose(const char* name, int16_t fail, int16_t level, int16_t cost) {
    SpellFx.CurrentEffect = name;
    SpellFx.ChosenSpellIndex = FindSpellIndex();
    ASSERT_GT(SpellFx.ChosenSpellIndex, 0);
    SpellInfo& s = SpellTable[SpellFx.ChosenSpellIndex];
    s.SpellFail = fail;
    s.Level = level;
    s.ManaCost = cost;
    Cmd.Pending.Set(PendingCommand::Cast);
    Cmd.Direction = "right";
    MainTimers().Timer1.SetInterval(kTimer1Cast);
  }

  static void ExpectCastEnded() {
    EXPECT_FALSE(Cmd.CastMode());
    EXPECT_EQ(SpellFx.CurrentEffect, "");
    EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
  }
};

// F is 20 here: a roll of 19 fails, a roll of 20 casts.
TEST_F(CastSpellTest, ARollBelowTheFailureValueFailsAndOneEqualToItCasts) {
  Choose("Magic Missile", 20, 1, 4);
  {
    ScriptedRandom r{19};
    CastSpell();
  }
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">You failed to get the spell off!|Red"});
  EXPECT_EQ(Player.ManaPoints, 6);
  EXPECT_EQ(TimesPlayed("SpellFails"), 1);
  EXPECT_EQ(Recorded(), std::vector<std::string>{"LevelObjects"});
  ExpectCastEnded();

  Messages = MessageState{};
  Recorded().clear();
  Choose("Magic Missile", 20, 1, 4);
  {
    ScriptedRandom r{20};
    CastSpell();
  }
  EXPECT_TRUE(MessagesShown().empty()) << "the missile has no cast line";
  EXPECT_EQ(Player.ManaPoints, 2);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"CastMagicMissile right 3d4", "LevelObjects"}));
  ExpectCastEnded();
}

TEST_F(CastSpellTest, AFailedCastMayLeaveTheManaBelowNothing) {
  Choose("Detect Monsters", 20, 1, 4);
  Player.ManaPoints = 1;
  {
    ScriptedRandom r{1};
    CastSpell();
  }
  EXPECT_EQ(Player.ManaPoints, -3);
  EXPECT_EQ(ZandrekWin()["CurMana"].Caption, "-3");
  EXPECT_EQ(Recorded(), std::vector<std::string>{"LevelObjects"});
}

TEST_F(CastSpellTest, AConfusedPlayerCastsNothingSpendsNothingAndGivesNoTurn) {
  Choose("Magic Missile", 20, 1, 4);
  Player.ConfusedTurns = 3;
  {
    ScriptedRandom r{};  // no draw at all
    CastSpell();
  }
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">You are too confused.|Yellow"});
  EXPECT_EQ(Player.ManaPoints, 10);
  EXPECT_TRUE(Recorded().empty());
  ExpectCastEnded();
}

TEST_F(CastSpellTest, BeyondTheManaAnUnluckyPlayerFaintsWithoutEffectOrTurn) {
  Choose("Detect Monsters", 20, 1, 4);
  Player.ManaPoints = 1;
  Player.Luck = 0;
  {
    // The roll casts; Luck 0 is below 1 on the d20; paralysis d15 (5 x 3).
    ScriptedRandom r{50, 1, 15};
    CastSpell();
  }
  EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">You faint from the effort!|Brown"});
  EXPECT_EQ(Player.ParalysedTurns, 15);
  EXPECT_EQ(Player.ManaPoints, 0);
  EXPECT_TRUE(Recorded().empty());
  ExpectCastEnded();
}

TEST_F(CastSpellTest, BeyondTheManaTheLuckyCastAndMayPayInHealth) {
  struct Case {
    int16_t hitPoints;
    long long third;  // the d3: 1 costs health
    std::vector<std::string> messages;
    int16_t hitPointsAfter;
    std::vector<std::string> calls;
    bool dead;
  };
  const std::vector<std::string> cast = {"DetectMonsters", "LevelObjects"};
  const Case cases[] = {
      {20, 2, {">You cast Detect Monsters.|Red"}, 20, cast, false},
      {20, 1, {">You have damaged your health !|Red", ">You cast Detect Monsters.|Red"}, 16, cast, false},
      // The whole cost, not the deficit, and at 0 the player dies: nothing
      // more of the cast happens.
      {4, 1, {">You have damaged your health !|Red", ">You were killed !|Brown"}, 0, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hit points " + std::to_string(c.hitPoints) + ", d3 " + std::to_string(c.third));
    Messages = MessageState{};
    Recorded().clear();
    World.PlayerDeadFlag = false;
    Player.HitPoints = c.hitPoints;
    Player.ManaPoints = 1;
    Player.Luck = 20;  // never below the d20
    Choose("Detect Monsters", 20, 1, 4);
    {
      ScriptedRandom r{50, 20, c.third};
      CastSpell();
    }
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    EXPECT_EQ(Player.HitPoints, c.hitPointsAfter);
    if (c.third == 1) {
      EXPECT_EQ(ZandrekWin()["CurHP"].Caption, std::to_string(c.hitPointsAfter));
    }
    EXPECT_EQ(Player.ManaPoints, 0);
    EXPECT_EQ(Recorded(), c.calls);
    EXPECT_EQ(World.PlayerDeadFlag, c.dead);
    ExpectCastEnded();
  }
}

TEST_F(CastSpellTest, TheRemoveCurseSpellClosesTheBookAndAsksThePackForTheItem) {
  ResetAll();
  UseShippedGameData();
  Display.BackBuffer = Surface(1024, 768, 0);
  Display.PrimarySurface = Surface(1024, 768, 0);
  Display.Created = true;
  Player.ManaPoints = Player.MaxManaPoints = 20;
  Player.ExpLevel = 18;
  Player.MaxINT = 11;
  Choose("Remove Curse", 20, 1, 10);
  Screens.SpellsOpen = true;
  {
    ScriptedRandom r{90};
    CastSpell();
  }
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">You cast Remove Curse."});
  EXPECT_FALSE(Screens.SpellsOpen);
  EXPECT_TRUE(Screens.InventoryOpen);
  EXPECT_TRUE(Cmd.RemoveCurseMode());
  EXPECT_TRUE(MagicFx.RemoveCurseBySpell) << "no scroll is used up";
  EXPECT_EQ(InventoryWindow()[kPackPrompt].Caption, "*REMOVE CURSE* - Which Item ?");
  // The cast is over though the pack stays open; the monsters wait for it.
  EXPECT_FALSE(Cmd.CastMode());
  EXPECT_EQ(MainTimers().Timer1.Interval(), kTimer1Play);
}

}  // namespace
}  // namespace vx
