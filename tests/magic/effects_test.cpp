// The catalogue of effects: its rows found by name, swapped and put back,
// and the spells' rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "kit/call_log.h"
#include "level_fixture.h"
#include "magic/effects.h"
#include "magic/scroll_effects.h"
#include "magic/spells.h"
#include "player/player.h"
#include "render/render_test.h"

namespace vx {
namespace {

// A recorder for row E: its name and the arguments it was given.
template <Effect E>
void Note(const EffectArgs& a) {
  // Builds the single line that the tests compare against, for example "TeleportPlayer Scroll
  // caster 0 from 60,40 dir upleft dice 0d0 damage 0 distance 14 code ". An empty Direction or
  // Code leaves two spaces or a trailing space.
  Record(std::string(EffectName(E)) + " " + std::string(SourceName(a.Source)) + " caster " +
         std::to_string(a.Caster) + " from " + std::to_string(a.FromX) + "," + std::to_string(a.FromY) + " dir " +
         a.Direction + " dice " + std::to_string(a.DamRoll) + "d" + std::to_string(a.DamSides) + " damage " +
         std::to_string(a.Damage) + " distance " + std::to_string(a.Distance) + " code " + a.Code);
}

// The fold expression instantiates one Note<E> for each index and puts it in that row, so every
// row records its call instead of acting.
template <size_t... I>
void NoteEveryRow(std::index_sequence<I...>) {
  ((Effects[static_cast<Effect>(I)] = Note<static_cast<Effect>(I)>), ...);
}
// Covers indices 0 to kEffectCount - 1, which is every row.
void NoteEveryRow() { NoteEveryRow(std::make_index_sequence<kEffectCount>{}); }

// Puts the player at 60,40 with the direction "upleft", which are the values that appear in the
// expected lines below.
class EffectTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    FloorEverywhere();
    PlaceAndCentre(60, 40);
    World.CurrentDepth = 5;
    Cmd.Direction = "upleft";
    // Clears the log so that each test sees only its own calls.
    Recorded().clear();
    sys->soundLengthMs = 0;  // every request is heard, however close
    sys->played.clear();
  }
  // Clears the log again so that recorded lines do not carry into the next test.
  void TearDown() override { Recorded().clear(); }
};

// Each row must have a non-empty name that no other row shares, FindEffect must map that name back
// to the same row, and the row's handler must be set.
TEST_F(EffectTest, EveryRowIsFoundByItsOwnNameOnly) {
  std::set<std::string_view> names;
  for (size_t i = 0; i < kEffectCount; ++i) {
    const Effect e = static_cast<Effect>(i);
    SCOPED_TRACE(EffectName(e));
    EXPECT_FALSE(EffectName(e).empty());
    // insert's second member is false when the name is already in the set, so a duplicate name
    // fails here.
    EXPECT_TRUE(names.insert(EffectName(e)).second) << "two rows share a name";
    EXPECT_EQ(FindEffect(EffectName(e)), e);
    EXPECT_NE(Effects[e], nullptr);
  }
  // FindEffect matches exact names only: an empty name, a different case, an added space, a
  // trailing space and "Count" are all not found.
  for (const char* stranger : {"", "teleportPlayer", "Teleport Player", "TeleportPlayer ", "Count"})
    EXPECT_EQ(FindEffect(stranger), std::nullopt) << '"' << stranger << '"';
}

TEST_F(EffectTest, ARowRunsByNameWithItsArgumentsAndAnUnknownNameRunsNothing) {
  NoteEveryRow();
  // PlayerEffect fills in caster 0, the player's square and Cmd.Direction, as the expected line
  // shows. Only Distance is set by hand.
  EffectArgs a = PlayerEffect(EffectSource::Scroll);
  a.Distance = 14;
  EXPECT_TRUE(RunEffect("TeleportPlayer", a));
  const std::string seen = "TeleportPlayer Scroll caster 0 from 60,40 dir upleft dice 0d0 damage 0 distance 14 code ";
  EXPECT_EQ(Recorded(), std::vector<std::string>{seen});

  Recorded().clear();
  // An unknown name returns false and calls no row.
  EXPECT_FALSE(RunEffect("Teleport Self", a)) << "a spell's name is no row's";
  EXPECT_TRUE(Recorded().empty());
}

TEST_F(EffectTest, ResetAllPutsTheGamesRowsBackAfterATestSwappedThem) {
  NoteEveryRow();
  // ResetAll puts the game's real handlers back, so the real TeleportPlayer runs: it records
  // nothing and shows its own message.
  ResetAll();
  RunEffect(Effect::TeleportPlayer, PlayerEffect(EffectSource::Scroll));
  EXPECT_TRUE(Recorded().empty());
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{">The portal has collapsed !"});
}

TEST_F(EffectTest, AThiefsTeleportTakesTheCurrentMonsterAsCaster) {
  const int thief = AddFixtureMonster("Kobold", 62, 41);
  // The thief is made the current monster, and the expected lines show it taken as the caster,
  // starting from its square 62,41 with an empty direction.
  World.CurMonstPoint = static_cast<int16_t>(thief);
  NoteEveryRow();
  // The first argument becomes the distance and the second the code. As expected, the two calls
  // come out with different sources.
  TeleportMonster(20, "SO");
  TeleportMonster(4, "TS");
  EXPECT_EQ(Recorded(), (std::vector<std::string>{
                            "TeleportMonster MonsterAttack caster " + std::to_string(thief) +
                                " from 62,41 dir  dice 0d0 damage 0 distance 20 code SO",
                            "TeleportMonster MonsterSpell caster " + std::to_string(thief) +
                                " from 62,41 dir  dice 0d0 damage 0 distance 4 code TS"}));
}

TEST_F(EffectTest, EachSpellSetsOffItsRowWithItsLineSoundRangeAndDice) {
  struct Case {
    const char* spell;
    std::string call;  // the row and what it was given
    bool castLine;
    const char* sound;  // before the effect; "" for none
    int16_t range;
  };
  // The part shared by every expected line: source Spell, caster 0, the player's square and the
  // fixture's direction.
  const std::string player = " Spell caster 0 from 60,40 dir upleft ";
  const Case cases[] = {
      {"Magic Missile", "CastMagicMissile" + player + "dice 3d4 damage 0 distance 0 code ", false, "", 18},
      {"Detect Monsters", "DetectMonsters" + player + "dice 0d0 damage 0 distance 0 code ", true, "", 20},
      {"Phase Door", "TeleportPlayer" + player + "dice 0d0 damage 0 distance 14 code ", true, "", 14},
      {"Light Area", "LightArea" + player + "dice 2d4 damage 0 distance 0 code ", true, "", 0},
      {"Cure Light Wounds", "CureLightWounds" + player + "dice 4d4 damage 0 distance 0 code ", true, "", 0},
      {"Find Hidden Traps/Doors", "FindHiddenTrapsDoors" + player + "dice 0d0 damage 0 distance 0 code ", true, "",
       0},
      {"Stinking Cloud", "CastStinkingCloud" + player + "dice 2d6 damage 0 distance 0 code ", false, "", 16},
      {"Confusion", "ConfuseMonsterBolt" + player + "dice 0d0 damage 0 distance 0 code ", false, "", 16},
      {"Lightning Bolt", "FireLightningBolt" + player + "dice 4d8 damage 0 distance 0 code ", false, "", 18},
      {"Trap/Door Destruction", "TrapDoorDestruction" + player + "dice 0d0 damage 0 distance 0 code ", true,
       "Light", 18},
      {"Sleep I", "SleepMonsterBolt" + player + "dice 0d0 damage 0 distance 0 code ", false, "Light", 18},
      {"Cure Poison", "CurePoison" + player + "dice 0d0 damage 0 distance 0 code ", true, "", 0},
      {"Teleport Self", "TeleportPlayer" + player + "dice 0d0 damage 0 distance 40 code ", true, "", 40},
      {"Remove Curse", "PromptRemoveCurse" + player + "dice 0d0 damage 0 distance 0 code ", true, "", 0},
      {"Frost Bolt", "FireFrostBolt" + player + "dice 6d8 damage 0 distance 0 code ", true, "", 18},
      {"Stone to Mud", "StoneToMud" + player + "dice 0d0 damage 0 distance 0 code ", true, "", 18},
  };
  // There must be exactly one case per spell. Spells are numbered from 1, so case i - 1 belongs to
  // spell i.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(kMaxSpells));
  NoteEveryRow();
  for (int16_t i = 1; i <= kMaxSpells; ++i) {
    const Case& c = cases[i - 1];
    SCOPED_TRACE(c.spell);
    ASSERT_EQ(SpellTable[i].Name, c.spell) << "the shipped spells in book order";
    Recorded().clear();
    Messages = MessageState{};
    sys->played.clear();
    // -1 is a value no case expects, so each spell must write its own range, even when that range
    // is 0.
    ScrollFx.SpellRange = -1;
    EXPECT_TRUE(RunSpellEffect(i));
    EXPECT_EQ(Recorded(), std::vector<std::string>{c.call});
    EXPECT_EQ(MessagesShownInColour(),
              c.castLine ? std::vector<std::string>{">You cast " + std::string(c.spell) + ".|Red"}
                         : std::vector<std::string>{});
    // *c.sound is false for "", so a spell with no sound expects nothing to be played.
    EXPECT_EQ(sys->played, *c.sound ? std::vector<int>{SoundBufferFor(c.sound)} : std::vector<int>{});
    EXPECT_EQ(ScrollFx.SpellRange, c.range);
  }

  // A spell of a name no row has sets off nothing.
  Recorded().clear();
  Messages = MessageState{};
  // Spell 3 is "Phase Door". Changing the case of one letter leaves it with no row, so it runs
  // nothing and shows no cast line.
  SpellTable[3].Name = "Phase door";
  EXPECT_FALSE(RunSpellEffect(3));
  EXPECT_TRUE(Recorded().empty());
  EXPECT_TRUE(MessagesShown().empty());
}

}  // namespace
}  // namespace vx
