// The player's cures: the hit points a light cure gives back and the line it
// says by the roll, its dice from the spell or the staff's own, and the end
// of poisoning.
#include "magic/cures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "kit/scripted_random.h"
#include "magic/effects.h"
#include "magic/spells.h"
#include "monsters/combat_test.h"
#include "platform/sound.h"
#include "player/player.h"

namespace vx {
namespace {

class CureTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    Quiet();
  }
  // Clears the messages, the sounds played and the labels written, so each case sees only what its
  // own cure did.
  void Quiet() {
    Messages = MessageState{};
    sys->played.clear();
    labels_.clear();
  }
  // The caption of the "CurHP" label, or "(not shown)" when nothing has written it since the last
  // Quiet.
  std::string ShownHP() const {
    const LabelText* l = Label("CurHP");
    return l ? l->Caption : "(not shown)";
  }
};

TEST_F(CureTest, ALightCureHealsWhatItRollsUpToTheMaximumAndSaysItByTheRoll) {
  struct Case {
    const char* what;
    int16_t hp, maxHp;
    std::vector<long long> dice;  // the four RandomInt(4)
    int16_t hpAfter;
    std::vector<std::string> messages;
  };
  const std::string better = ">You feel better.|Brown", much = ">You feel much better.|Brown";
  // The line follows the roll, not the points gained: at 37 of 40 a roll of 13 gives back only 3
  // yet feels much better. At full health nothing is said. At 45 of 40 the points are brought down
  // to 40, and the line still follows the roll of 4.
  const Case cases[] = {
      {"the least roll", 10, 40, {1, 1, 1, 1}, 14, {better}},
      {"7", 10, 40, {1, 2, 2, 2}, 17, {better}},
      {"12, the last that feels better", 10, 40, {3, 3, 3, 3}, 22, {better}},
      {"13, the first that feels much better", 10, 40, {4, 3, 3, 3}, 23, {much}},
      {"the most", 10, 40, {4, 4, 4, 4}, 26, {much}},
      {"3 missing: 3 back, the line by the roll", 37, 40, {4, 4, 4, 1}, 40, {much}},
      {"1 missing, the least roll", 39, 40, {1, 1, 1, 1}, 40, {better}},
      {"at full: rolled, nothing more", 40, 40, {4, 4, 4, 4}, 40, {}},
      {"above a maximum lowered since: brought down to it", 45, 40, {1, 1, 1, 1}, 40, {better}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Quiet();
    Player.HitPoints = c.hp;
    Player.MaxHitPoints = c.maxHp;
    {
      ScriptedRandom r(c.dice);
      RunEffect(Effect::CureLightWounds, PlayerEffect(EffectSource::Staff));
      // A staff brings no dice of its own, so the cure rolls 4d4: four draws from 1 to 4, adding 4
      // to 16 points.
      EXPECT_EQ(r.Log(), std::vector<std::string>(4, "RandomInt 1..4")) << "a staff gives no dice: 4d4";
    }
    EXPECT_EQ(Player.HitPoints, c.hpAfter);
    EXPECT_EQ(MessagesShownInColour(), c.messages);
    // The hit point label is rewritten only when a line is shown.
    EXPECT_EQ(ShownHP(), c.messages.empty() ? "(not shown)" : std::to_string(c.hpAfter));
    EXPECT_TRUE(sys->played.empty());
  }
}

TEST_F(CureTest, TheLineFollowsTheHealInFivesRoundedToTheNearest) {
  struct Case {
    long long rolled;
    const char* line;
  };
  const Case cases[] = {
      {0, ">You feel a little better."}, {2, ">You feel a little better."}, {3, ">You feel better."},
      {12, ">You feel better."},         {13, ">You feel much better."},    {32, ">You feel much better."},
      {33, ">You feel very good."},      {200, ">You feel very good."},
  };
  // The cut-offs in this table: up to 2 feels a little better, 3 to 12 better, 13 to 32 much
  // better, and 33 or more very good.
  for (const Case& c : cases) EXPECT_STREQ(CureLine(c.rolled), c.line) << c.rolled;
}

TEST_F(CureTest, TheSpellRollsItsOwnDice) {
  Player.HitPoints = 10;
  Player.MaxHitPoints = 60;
  const int16_t spell = 5;
  ASSERT_EQ(SpellTable[spell].Name, "Cure Light Wounds");
  // The spell's dice are set to 3d12. The rolls 12 + 12 + 11 give 35, so 10 becomes 45, under the
  // maximum of 60, and 35 is past 32, hence very good.
  SpellTable[spell].DamRoll = 3;
  SpellTable[spell].DamSides = 12;
  {
    ScriptedRandom r{12, 12, 11};
    EXPECT_TRUE(RunSpellEffect(spell));
    EXPECT_EQ(r.Log(), std::vector<std::string>(3, "RandomInt 1..12"));
  }
  EXPECT_EQ(Player.HitPoints, 45);
  EXPECT_EQ(MessagesShownInColour(),
            (std::vector<std::string>{">You cast Cure Light Wounds.|Red", ">You feel very good.|Brown"}));
}

TEST_F(CureTest, CurePoisonEndsPoisoningAndSaysSoEvenWithoutIt) {
  // From 12 turns, 1 turn and none, the count ends at 0 each time. The sound and the line come
  // even when there was no poison.
  for (int16_t turns : {12, 1, 0}) {
    SCOPED_TRACE(turns);
    Quiet();
    Player.PoisonedTurns = turns;
    {
      ScriptedRandom none{};
      RunEffect(Effect::CurePoison, PlayerEffect(EffectSource::Spell));
    }
    EXPECT_EQ(Player.PoisonedTurns, 0);
    EXPECT_EQ(sys->played, std::vector<int>{SoundBufferFor("EventHigh")});
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">You feel better.|Brown"});
  }
}

}  // namespace
}  // namespace vx
