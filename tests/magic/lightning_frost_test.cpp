// The lightning and frost bolts: the damage a monster's nature doubles or
// quarters, the walls they crack and break, and the lord who will not die.
#include "magic/lightning_frost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/state.h"
#include "kit/scripted_random.h"
#include "level_fixture.h"
#include "magic/effects.h"
#include "magic/projectile.h"
#include "magic/spells.h"
#include "monsters/cells.h"
#include "monsters/combat_test.h"
#include "platform/sound.h"

namespace vx {
namespace {

// Picks which of the two effects Fire runs, so each case table can name a bolt without naming the
// effect.
enum class Bolt { Lightning, Frost };

// The player stands at (60, 41) in the room (59..63, 40..42) and fires
// east: the squares 61, 62, 63, then the wall at 64.
class ElementBoltTest : public CombatTest {
 protected:
  // Every test fires east from the fixture's player, and Quiet then empties the message and sound
  // logs left by the base setup, so each expectation sees only what the bolt produced.
  void SetUp() override {
    CombatTest::SetUp();
    Cmd.Direction = "right";
    Quiet();
  }
  void Quiet() {
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
  }
  // Shrinking the monster list back to its first slot and zeroing the count removes the targets an
  // earlier case added, so each case's bolt meets only its own monster.
  void Reset() {
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    Quiet();
  }
  // A monster worth nothing that leaves nothing behind.
  int AddTarget(const std::string& kind, int x, int hp, const std::string& spells, const std::string& def) {
    const int i = AddMonster(kind, x, 41);
    Monster& m = Mon(i);
    m.Carries = "0";
    m.ExpForKill = 0;
    // HP, spells and defences are set after AddMonster, so the case decides them rather than the
    // kind's table entry; the spells and defence strings are what select the damage multiplier.
    m.HP = hp;
    m.Spells = spells;
    m.Def = def;
    return i;
  }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  // The damage is set straight on the arguments, so the case fixes the wand's roll instead of
  // leaving it to dice.
  static EffectArgs Wand(int16_t damage) {
    EffectArgs a = PlayerEffect(EffectSource::Wand);
    a.Damage = damage;
    return a;
  }
  static void Fire(Bolt b, const EffectArgs& a) {
    RunEffect(b == Bolt::Lightning ? Effect::FireLightningBolt : Effect::FireFrostBolt, a);
  }
  // Turns event names into sound buffer ids in the order given, so comparing with sys->played
  // checks both which sounds played and their order.
  std::vector<int> Sounds(std::initializer_list<const char*> events) const {
    std::vector<int> ids;
    for (const char* e : events) ids.push_back(SoundBufferFor(e));
    return ids;
  }
};

// A caster's quarter is rounded half to even, as the table shows: 6 gives 1.5 and then 2, 10 gives
// 2.5 and then 2, 14 gives 3.5 and then 4, and 2 gives 0.5 and then 0. A monster with spells "0"
// takes double, so 8 becomes 16. Cold weakness in the defences doubles frost even on a caster,
// whether the code is in upper or lower case, but it leaves lightning at a quarter (12 gives 3).
TEST_F(ElementBoltTest, ANonCasterTakesDoubleACasterAQuarterAndFrostDoublesOnCold) {
  struct Case {
    const char* what;
    Bolt bolt;
    const char* spells;
    const char* def;
    int16_t damage;  // the wand's roll
    int16_t dealt;
    std::vector<std::string> messages;
  } cases[] = {
      {"lightning, caster, 2", Bolt::Lightning, "BL", "HSE", 2, 0,
       {">The Lightning Bolt strikes Orc. (for 0 HP).", ">Orc howls in pain!"}},
      {"lightning, caster, 6", Bolt::Lightning, "BL", "HSE", 6, 2,
       {">The Lightning Bolt strikes Orc. (for 2 HP).", ">Orc howls in pain!"}},
      {"lightning, caster, 10", Bolt::Lightning, "BL", "HSE", 10, 2,
       {">The Lightning Bolt strikes Orc. (for 2 HP).", ">Orc howls in pain!"}},
      {"lightning, caster, 14", Bolt::Lightning, "BL", "HSE", 14, 4,
       {">The Lightning Bolt strikes Orc. (for 4 HP).", ">Orc howls in pain!"}},
      {"lightning, caster hurt by cold", Bolt::Lightning, "BL", "HFR", 12, 3,
       {">The Lightning Bolt strikes Orc. (for 3 HP).", ">Orc howls in pain!"}},
      {"lightning, no spells", Bolt::Lightning, "0", "HSE", 8, 16,
       {">The Lightning Bolt strikes Orc. (for 16 HP).", ">Orc howls in pain!"}},
      {"frost, caster", Bolt::Frost, "BL", "HSE", 12, 3,
       {">The Frost Bolt strikes Orc (for 3 HP).", ">Orc howls in pain!"}},
      {"frost, caster hurt by cold", Bolt::Frost, "BL", "HSE,HFR", 12, 24,
       {">The Frost Bolt strikes Orc (for 24 HP).", ">Orc howls in pain!"}},
      {"frost, the code in small letters", Bolt::Frost, "BL", "hfr", 6, 12,
       {">The Frost Bolt strikes Orc (for 12 HP).", ">Orc howls in pain!"}},
      {"frost, no spells", Bolt::Frost, "0", "HSE", 5, 10,
       {">The Frost Bolt strikes Orc (for 10 HP).", ">Orc howls in pain!"}},
      // A kill: the bolt's own death line, then the death's.
      {"lightning kills", Bolt::Lightning, "0", "HSE", 15, 30,
       {">The Lightning Bolt strikes Orc. (for 30 HP).", ">Orc dies in a fit of agony!",
        ">Orc dies in a fit of agony."}},
      {"frost kills", Bolt::Frost, "0", "HSE", 16, 32,
       {">The Frost Bolt strikes Orc (for 32 HP).", ">Orc dies in a fit of agony!", ">Orc dies in a fit of agony."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // The Orc stands on the last square before the wall at 64 with 30 HP, so dealing 30 or more
    // kills it: 15 doubled is exactly 30, while 16 doubled leaves it at -2.
    const int orc = AddTarget("Orc", 63, 30, c.spells, c.def);
    // Learning the kind lets the expected lines name the Orc.
    Learn("Orc");
    {
      // The scripted source holds no rolls, so the bolt's damage can only come from the wand's
      // fixed value; the scope closes before the checks run.
      ScriptedRandom none{};
      Fire(c.bolt, Wand(c.damage));
    }
    EXPECT_EQ(MessagesShown(), c.messages);
    EXPECT_EQ(Projectile.BoltDamage, c.dealt);
    EXPECT_EQ(Mon(orc).HP, 30 - c.dealt);
    EXPECT_EQ(Mon(orc).State, c.dealt >= 30 ? "Dead" : "Attack");
    // The damage text carries the minus sign even when nothing is dealt, so the zero case expects
    // "-0".
    EXPECT_EQ(Combat.DamageText, "-" + std::to_string(c.dealt));
    EXPECT_EQ(sys->played, c.bolt == Bolt::Lightning ? Sounds({"Impact", "LightningBolt"})
                                                     : Sounds({"Impact", "FrostBolt"}));
    // Each hit records two waits of 100, one for each sound played.
    EXPECT_EQ(sys->sleeps, (std::vector<uint32_t>{100, 100}));
  }
}

// Casting, unlike the wand, takes its damage from the scripted dice. The four lightning rolls
// total 8 and the six frost rolls total 10, and the Kobold, which has no spells, takes double,
// giving 16 and 20.
TEST_F(ElementBoltTest, ACastBoltRollsTheSpellsDiceAtTheHit) {
  struct Case {
    int16_t spell;
    const char* name;
    std::vector<long long> rolls;
    int16_t dealt;
  } cases[] = {
      {9, "Lightning Bolt", {1, 2, 3, 2}, 16},
      {15, "Frost Bolt", {1, 2, 3, 2, 1, 1}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checks that indexes 9 and 15 still hold these spells before anything fires, so a reordered
    // table fails here and not in the damage check.
    ASSERT_EQ(SpellTable[c.spell].Name, c.name);
    Reset();
    const int kobold = AddTarget("Kobold", 62, 40, "0", "HSE");
    {
      ScriptedRandom r(c.rolls);
      ASSERT_TRUE(RunSpellEffect(c.spell));
    }
    EXPECT_EQ(Mon(kobold).HP, 40 - c.dealt);
  }
}

TEST_F(ElementBoltTest, LordNargothTauntsAndSetsHisGuardsOnThePlayerButOnlyLightningLowersHim) {
  struct Case {
    const char* what;
    Bolt bolt;
    int16_t hp, hpAfter;
    std::vector<std::string> messages;
  } cases[] = {
      {"lightning", Bolt::Lightning, 10, -6,
       {">The Lightning Bolt strikes Lord Nargoth. (for 16 HP).", ">Your weak magic is no match for me !"}},
      {"lightning at the floor", Bolt::Lightning, -32760, -32768,
       {">The Lightning Bolt strikes Lord Nargoth. (for 16 HP).", ">Your weak magic is no match for me !"}},
      {"frost", Bolt::Frost, 10, 10,
       {">The Frost Bolt strikes Lord Nargoth (for 16 HP).", ">You are an impudent fool !"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // In the village the Tower Guard starts idle and unmoving, so the checks can show the bolt
    // setting it to attack with normal movement.
    World.CurrentDepth = 0;
    const int guard = AddMonster("Tower Guard", 59, 40);
    Mon(guard).State = "Idle";
    Mon(guard).MoveType = "none";
    const int lord = AddTarget("Lord Nargoth", 63, c.hp, "0", "MHP");
    // The wand's 8 doubles to 16 in every message, but only lightning takes HP. 10 falls to -6
    // without the lord dying, and -32760 stops at -32768, the lowest int16, instead of wrapping
    // round. Frost leaves his HP as it was and draws a different taunt.
    Fire(c.bolt, Wand(8));
    EXPECT_EQ(MessagesShown(), c.messages);
    EXPECT_EQ(Mon(lord).HP, c.hpAfter);
    EXPECT_NE(Mon(lord).State, "Dead");
    EXPECT_EQ(Mon(guard).State, "Attack");
    EXPECT_EQ(Mon(guard).MoveType, "Normal");
  }
}

// The tiles are held as pointers to NamedTileSet members, so each case names a tile slot and the
// loop reads its id from NamedTiles.
TEST_F(ElementBoltTest, WallsCrackBelowTheVillageAndCrackedOnesBreakAnywhere) {
  struct Case {
    const char* what;
    Bolt bolt;
    int16_t depth;
    int16_t NamedTileSet::*before;
    int16_t NamedTileSet::*after;
    bool passable;
    bool rubble;
  } cases[] = {
      {"lightning, a wall below", Bolt::Lightning, 5, &NamedTileSet::Wall, &NamedTileSet::DamagedWall, false, false},
      {"lightning, a cracked wall below", Bolt::Lightning, 5, &NamedTileSet::DamagedWall, &NamedTileSet::BrokenWall,
       true, true},
      {"lightning, a wall in the village", Bolt::Lightning, 0, &NamedTileSet::Wall, &NamedTileSet::Wall, false, false},
      {"lightning, a cracked wall in the village", Bolt::Lightning, 0, &NamedTileSet::DamagedWall,
       &NamedTileSet::BrokenWall, true, true},
      {"frost, a wall below", Bolt::Frost, 5, &NamedTileSet::Wall, &NamedTileSet::DamagedWall, false, false},
      {"frost, a cracked wall below", Bolt::Frost, 5, &NamedTileSet::DamagedWall, &NamedTileSet::BrokenWall, true,
       true},
      {"frost, a wall in the village", Bolt::Frost, 0, &NamedTileSet::Wall, &NamedTileSet::Wall, false, false},
      {"frost, a torch on the wall", Bolt::Frost, 5, &NamedTileSet::TorchWall, &NamedTileSet::TorchWall, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Quiet rather than Reset, because this test adds no monsters and rewrites the wall at 64 in
    // every case, so only the logs need clearing.
    Quiet();
    World.CurrentDepth = c.depth;
    // The wall is set impassable at the end of the bolt's path, so the bolt must stop on it.
    Level.LevelMap(64, 41) = FixtureCell(NamedTiles.*c.before, "Wall", false);
    Fire(c.bolt, Wand(10));
    const MapCell& cell = Level.LevelMap(64, 41);
    EXPECT_EQ(cell.TileID, NamedTiles.*c.after);
    EXPECT_EQ(cell.Passable, c.passable);
    // Each bolt ends on the wall square itself, whether or not that square changes.
    EXPECT_EQ(Projectile.BoltX, 64);
    EXPECT_TRUE(MessagesShown().empty());
    // Lightning's hit on a wall plays Impact and frost's plays FrostBolt, and breaking a cracked
    // wall adds Rubble after either one.
    std::vector<int> sounds = Sounds({c.bolt == Bolt::Lightning ? "Impact" : "FrostBolt"});
    if (c.rubble) sounds.push_back(SoundBufferFor("Rubble"));
    EXPECT_EQ(sys->played, sounds);
  }
  // A wall struck twice below the village opens.
  World.CurrentDepth = 5;
  // Lightning cracks the wall and frost then breaks the cracked one, so the two bolts work through
  // the same wall damage steps.
  Level.LevelMap(64, 41) = FixtureCell(NamedTiles.Wall, "Wall", false);
  Fire(Bolt::Lightning, Wand(10));
  Fire(Bolt::Frost, Wand(10));
  EXPECT_EQ(Level.LevelMap(64, 41).TileID, NamedTiles.BrokenWall);
  EXPECT_TRUE(Level.LevelMap(64, 41).Passable);
}

// With floor everywhere nothing stops the bolt early. The Orc 18 squares east takes 5 doubled to
// 10 and drops to 20 HP, while one 19 squares away is never reached and no sound plays at all.
TEST_F(ElementBoltTest, TheBoltsFlyEighteenSquaresWhateverTheSpellsRange) {
  FloorEverywhere();
  PlaceAndCentre(60, 41);
  for (Bolt b : {Bolt::Lightning, Bolt::Frost}) {
    for (int away : {18, 19}) {
      SCOPED_TRACE(away);
      Reset();
      const int orc = AddTarget("Orc", 60 + away, 30, "0", "HSE");
      Fire(b, Wand(5));
      EXPECT_EQ(Mon(orc).HP, away == 18 ? 20 : 30);
      EXPECT_EQ(sys->played.empty(), away == 19);
    }
  }
}

}  // namespace
}  // namespace vx
