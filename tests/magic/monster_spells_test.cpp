// A monster's spell turn: the draw, the codes and their counters, drain
// mana, the breath's damage, the line of fire, and the casting flag on every
// way out, a death included.
#include "magic/monster_spells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state.h"
#include "kit/scripted_random.h"
#include "level_fixture.h"
#include "magic/balls.h"
#include "magic/effects.h"
#include "magic/flags.h"
#include "magic/monster_fire.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "monsters/cells.h"
#include "monsters/combat_test.h"
#include "monsters/turn.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "render/light.h"
#include "render/playfield.h"

namespace vx {
namespace {

// An open lit room at depth 5 from (41, 31) to (61, 45), a pillar at
// (51, 35); the player stands at (51, 38).
class MonsterSpellTest : public CombatTest {
 protected:
  // The rows are 23 characters and the origin is (40, 30), so the floor spans columns 41 to 61 and
  // rows 31 to 45. rows[5][11] lands on (51, 35), three squares north of the player.
  void SetUp() override {
    CombatTest::SetUp();
    std::vector<std::string> rows(17, "#" + std::string(21, '.') + "#");
    rows.front() = rows.back() = std::string(23, '#');
    rows[5][11] = '#';
    BuildFixtureLevel(rows, 40, 30, true);
    PlaceAndCentre(kPX, kPY);
    Player.HitPoints = Player.MaxHitPoints = 100;
    // A saving throw below 100 always fails; 1 always resists.
    Player.WIS = Player.CON = 10;
    // SavingBase and the level are pinned so that the save thresholds stated above hold in every
    // case.
    Player.SavingBase = 0;
    Player.ExpLevel = 1;
    // Sounds and texts from the fixture's setup are cleared, so each test sees only what its casts
    // produce.
    sys->played.clear();
    sys->texts.clear();
  }
  // A caster of `spells` on (x, y), current, known by name.
  int Caster(const std::string& spells, int x, int y, int hp = 20) {
    const int i = AddMonster("Kobold", x, y);
    // Making the new kobold current is what lets MonsterCastSpell act for it.
    Monster& m = Current(i);
    m.Spells = spells;
    m.HP = m.FullHP = static_cast<int16_t>(hp);
    m.Carries = "0";
    // The kind is known, so messages name the caster "Kobold".
    Learn("Kobold");
    return i;
  }
  bool Played(const std::string& event) const {
    // True when the event's sound buffer was played at least once since the last clear.
    return std::count(sys->played.begin(), sys->played.end(), SoundBufferFor(event)) > 0;
  }
  static Monster& Mon(int i) { return Level.MonsterList[static_cast<size_t>(i)]; }
  static void Cast(std::vector<long long> draws) {
    // Each cast is checked to leave MonsterCasting clear, whichever way the spell turn ended.
    ScriptedRandom r(draws);
    MonsterCastSpell();
    EXPECT_FALSE(MagicFx.MonsterCasting);
  }
  static constexpr int kPX = 51, kPY = 38;
};

std::vector<Effect> ran;
bool castingDuringRow = false;
// The tests below install this into the Effects table for the teleport and summon rows. It records
// which row ran, by its code, and whether MonsterCasting was set while it ran.
void RecordRow(const EffectArgs& args) {
  ran.push_back(args.Code == "TS" ? Effect::TeleportMonster : Effect::SummonMonsters);
  castingDuringRow = MagicFx.MonsterCasting;
}

TEST_F(MonsterSpellTest, TheDrawDecidesWhetherTheMonsterCastsAndWhichCode) {
  Effects[Effect::TeleportMonster] = RecordRow;
  // Spells are an optional chance followed by codes. With a chance N, the first draw must be 1 to
  // cast; 2 fails "4,BL,FI". A chance of 1, or none, makes no draw. With several codes, the next
  // draw picks one by position from 1: 2 picks FI and 1 picks ZZ. Only TS reaches the recorded
  // row.
  struct Case {
    const char* spells;
    std::vector<long long> draws;
    bool rolled;
    const char* code;  // the code drawn ("" when the draw failed)
    bool teleported;
  } cases[] = {
      {"4,BL,FI", {2}, false, "", false},
      {"4,BL,FI", {1, 2}, true, "FI", false},  // the monster is off any line: nothing more
      {"4,BL,TS", {1, 2, 5}, true, "TS", true},
      {"TS", {3}, true, "TS", true},    // no chance: no draw for it; 3 is the teleport's distance
      {"1,TS", {4}, true, "TS", true},  // chance 1 never fails and draws nothing
      {"3,ZZ,TS", {1, 1}, true, "ZZ", false},  // an unknown code does nothing, but the draw counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spells);
    ran.clear();
    castingDuringRow = false;
    // Flags are reset each case, so MonsterSpellRolled and CurMonstSpell come from this cast
    // alone.
    MagicFx = MagicFlags{};
    // (54, 42) is 3 east and 4 south of the player, on no row, column or diagonal, so a breath
    // drawn there finds no line.
    Caster(c.spells, 54, 42);
    Cast(c.draws);
    EXPECT_EQ(MagicFx.MonsterSpellRolled, c.rolled);
    EXPECT_EQ(MagicFx.CurMonstSpell, c.code);
    EXPECT_EQ(!ran.empty(), c.teleported);
    EXPECT_EQ(castingDuringRow, c.teleported) << "the spell turn is under way while the row runs";
    EXPECT_FALSE(MagicFx.MonsterSpellCast) << "a teleport of its own or nothing stops no run";
    EXPECT_TRUE(sys->texts.empty());
  }
}

TEST_F(MonsterSpellTest, CursesRaiseTheirCountersByTheirOwnRules) {
  struct Case {
    const char* what;
    const char* code;
    int16_t PlayerState::*counter;
    int16_t before;
    int depth;
    std::vector<long long> draws;  // after the failed save (100)
    int16_t after;
    const char* message;  // "" for none
  } cases[] = {
      {"confused for 30 stays", "CC", &PlayerState::ConfusedTurns, 30, 5, {}, 30, ""},
      {"confused for 10 rises by 2", "CC", &PlayerState::ConfusedTurns, 10, 5, {}, 12, ""},
      {"unconfused: 4 at least", "CC", &PlayerState::ConfusedTurns, 0, 5, {1}, 4, ""},
      {"unconfused: 8 at most", "CC", &PlayerState::ConfusedTurns, -2, 5, {5}, 8, ""},
      {"unafraid", "CF", &PlayerState::AfraidTurns, 0, 5, {2}, 5, ""},
      {"afraid for 29", "CF", &PlayerState::AfraidTurns, 29, 5, {}, 31, ""},
      {"blind for 45 stays", "CB", &PlayerState::BlindTurns, 45, 5, {}, 45, ""},
      {"blind for 39 rises by 4", "CB", &PlayerState::BlindTurns, 39, 5, {}, 43, ""},
      {"sighted", "CB", &PlayerState::BlindTurns, 0, 5, {3}, 15, ""},
      {"slowed for 35: nothing", "SP", &PlayerState::SlowedTurns, 35, 5, {}, 35, ""},
      {"slowed for 10", "SP", &PlayerState::SlowedTurns, 10, 5, {}, 12, ">You feel slowed down."},
      {"not slowed", "SP", &PlayerState::SlowedTurns, 0, 5, {1}, 6, ">You feel slowed down."},
      {"paralysed below 30", "PA", &PlayerState::ParalysedTurns, 10, 5, {2}, 15, ">You are paralysed."},
      {"paralysed at 30", "PA", &PlayerState::ParalysedTurns, 30, 5, {3}, 33, ">You are paralysed."},
      {"paralysed in the village", "PA", &PlayerState::ParalysedTurns, 0, 0, {}, 4, ">You are paralysed."},
      {"a spent counter starts from 0", "PA", &PlayerState::ParalysedTurns, -6, 5, {1}, 4, ">You are paralysed."},
      {"paralysis saturates", "PA", &PlayerState::ParalysedTurns, 32766, 5, {3}, 32767, ">You are paralysed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    // The held map is released so that a map saved by an earlier blinding case does not carry into
    // this one.
    Sight.SeenMapHeld = false;
    World.CurrentDepth = static_cast<int16_t>(c.depth);
    sys->texts.clear();
    MagicFx.MonsterSpellCast = false;
    // The member pointer lets one table row aim at whichever counter its code raises.
    Player.*c.counter = c.before;
    // Five squares east in the player's row, so the caster has a clear line.
    const int i = Caster(std::string("1,") + c.code, kPX + 5, kPY);
    std::vector<long long> draws{100};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    Cast(draws);
    EXPECT_EQ(Player.*c.counter, c.after);
    EXPECT_TRUE(MagicFx.MonsterSpellCast);
    EXPECT_TRUE(Shown(">Kobold casts a spell.", "Red"));
    EXPECT_TRUE(Played("CastWoosh"));
    // Only the slow and paralysis rows show a yellow message; for the others, no text may be
    // yellow.
    const bool yellow = std::any_of(sys->texts.begin(), sys->texts.end(),
                                    [](const auto& t) { return t.fg == ColourOf("Yellow"); });
    if (*c.message) {
      EXPECT_TRUE(Shown(c.message, "Yellow"));
    } else {
      EXPECT_FALSE(yellow);
    }
    // The caster is still the current monster after its spell.
    EXPECT_EQ(World.CurMonstPoint, i);
  }
}

TEST_F(MonsterSpellTest, AResistedSpellLeavesThePlayerAloneButStillStopsARun) {
  // A saving base of 200 makes the single draw of 50 resist every spell in the table.
  Player.SavingBase = 200;
  const struct {
    const char* code;
    const char* message;
  } cases[] = {{"TPM", ">You resist the effects of the spell."},
               {"SM", ">The spell fails."},
               {"PA", ">You resist the effects of the spell."},
               {"CLW", ">You resist the effects of the spell."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    sys->texts.clear();
    MagicFx.MonsterSpellCast = false;
    Caster(std::string("1,") + c.code, kPX + 4, kPY + 4);
    Cast({50});
    EXPECT_TRUE(Shown(c.message, "Brown"));
    EXPECT_EQ(Player.PlayerX, kPX);
    EXPECT_EQ(Player.PlayerY, kPY);
    EXPECT_EQ(Player.ParalysedTurns, 0);
    EXPECT_EQ(Player.HitPoints, 100);
    EXPECT_EQ(Level.MonsterList.size(), 2u) << "nothing summoned";
    // Even resisted, the spell counts as cast, which is what stops the player's run.
    EXPECT_TRUE(MagicFx.MonsterSpellCast);
  }
}

TEST_F(MonsterSpellTest, DrainingManaHealsTheMonsterOnlyWhenThePlayerHadEnough) {
  struct Case {
    long long roll;  // RandomInt(4) at depth 7
    int16_t startHP;
    int16_t mana, hp;
    bool healthier;
  } cases[] = {
      {3, 30, 0, 30, false}, {4, 30, 0, 30, false},
      {1, 30, 1, 36, true},  {2, 30, 0, 42, true},  // beyond its full hit points
      {2, 32760, 0, 32767, true},
  };
  World.CurrentDepth = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    sys->texts.clear();
    Player.ManaPoints = 2;
    const int i = Caster("1,DM", kPX + 3, kPY + 1, c.startHP);  // no line of fire needed
    Cast({c.roll});
    EXPECT_EQ(Player.ManaPoints, c.mana);
    EXPECT_EQ(Mon(i).HP, c.hp);
    EXPECT_TRUE(Shown(">Kobold draws psychic energy from you !", "Red"));
    EXPECT_EQ(Shown(">Kobold appears healthier.", "Red"), c.healthier);
    EXPECT_EQ(Label("CurMana")->Caption, std::to_string(c.mana));
    // Draining mana does not set the flag that stops a run.
    EXPECT_FALSE(MagicFx.MonsterSpellCast);
  }
  // No mana: nothing at all.
  sys->texts.clear();
  // Mana is 0 from the last case. That case's caster is still current and rolls, but shows and
  // draws nothing.
  Cast({});
  EXPECT_TRUE(sys->texts.empty());
  EXPECT_TRUE(MagicFx.MonsterSpellRolled);
}

TEST_F(MonsterSpellTest, ABreathDealsAQuarterOrAThirdOfTheBreathersHitPoints) {
  const struct {
    const char* code;
    const char* element;
    const char* sound;
    // Casters have 20 hit points. Lightning takes a quarter, 5, and the other four take a third,
    // 7.
    int damage;
  } cases[] = {{"BL", "Lightning", "LightningBolt", 5},
               {"BG", "Gas", "Gas", 7},
               {"BA", "Acid", "Acid", 7},
               {"FR", "Frost", "FrostBolt", 7},
               {"FI", "Fire", "Fire", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    sys->played.clear();
    Player.HitPoints = 100;
    // Five squares up and left, on an exact diagonal to the player.
    const int i = Caster(std::string("1,") + c.code, kPX - 5, kPY - 5);
    Cast({});
    EXPECT_EQ(Player.HitPoints, 100 - c.damage);
    EXPECT_EQ(Combat.PlayerDamage, c.damage);
    EXPECT_EQ(MagicFx.BreathElement, c.element);
    EXPECT_TRUE(Played(c.sound));
    EXPECT_TRUE(MagicFx.MonsterSpellCast);
    EXPECT_EQ(World.CurMonstPoint, i);
  }
  // Halves go to the even number: 18 / 4 = 4.5 gives 4, 22 / 4 = 5.5 gives 6.
  EXPECT_EQ(BreathDamage(18, 4), 4);
  EXPECT_EQ(BreathDamage(22, 4), 6);
  // Thirds round to the nearest: 20 / 3 = 6.67 gives 7, and 19 / 3 = 6.33 gives 6.
  EXPECT_EQ(BreathDamage(20, 3), 7);
  EXPECT_EQ(BreathDamage(19, 3), 6);
}

TEST_F(MonsterSpellTest, NoBreathWithinTwoSquaresThoughTheLineOfFireIsTested) {
  struct Case {
    int dx, dy;
    const char* dir;
    int16_t steps;  // RangeCount where the line meets the player
  };
  // dx and dy place the monster from the player, and dir is the way the line runs back toward the
  // player. steps is the number of squares walked, never more than 2 here.
  const Case cases[] = {{1, 0, "left", 1}, {2, 0, "left", 2}, {-2, -2, "downright", 2}, {0, 2, "up", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir + std::to_string(c.steps));
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    sys->played.clear();
    // The flags, projectile state and spell range are reset, so every value checked afterwards
    // comes from this cast's walk.
    MagicFx = MagicFlags{};
    Projectile = ProjectileState{};
    ScrollFx.SpellRange = 0;
    const int i = Caster("3,BL", kPX + c.dx, kPY + c.dy);
    // Chance 3 with a draw of 1 casts BL, the only code, so no pick draw follows.
    Cast({1});
    EXPECT_TRUE(MagicFx.MonsterSpellRolled);
    EXPECT_FALSE(MagicFx.MonsterSpellCast);
    EXPECT_EQ(Player.HitPoints, 100);
    EXPECT_TRUE(sys->played.empty());
    // The line was walked all the same, from the breather to the player.
    EXPECT_EQ(MagicFx.MonstFireDir, c.dir);
    EXPECT_EQ(Projectile.BoltPathAnswer, "Yes");
    EXPECT_EQ(Projectile.RangeCount, c.steps);
    EXPECT_EQ(ScrollFx.SpellRange, 20);
    EXPECT_EQ(World.CurMonstPoint, i);
  }
}

TEST_F(MonsterSpellTest, ABreathsBlastHurtsTheMonstersByThePlayerAndTheBreatherStaysCurrent) {
  const int breather = Caster("1,FI", kPX + 6, kPY, 30);  // 10 to each
  const int near = AddMonster("Kobold", kPX, kPY + 1);
  Mon(near).HP = 4;
  Mon(near).Carries = "0";
  const int hurt = AddMonster("Kobold", kPX - 1, kPY - 1);
  Mon(hurt).HP = 50;
  Current(breather);
  Cast({});
  // The blast reaches both kobolds beside the player. The one with 4 hit points dies to 10 damage,
  // the one with 50 drops to 40, and the player takes 10 as well.
  EXPECT_EQ(Mon(near).State, "Dead");
  EXPECT_EQ(Mon(hurt).HP, 40);
  EXPECT_EQ(Player.HitPoints, 90);
  EXPECT_EQ(World.CurMonstPoint, breather);
  EXPECT_EQ(Blast.BlastCount, 2);
  // The last number went over the last monster struck, not over the breather.
  EXPECT_EQ(Combat.MonsterNumberY, View.PFPlayerY * 32);
}

TEST_F(MonsterSpellTest, ABlindPlayerIsHurtByTheBreathButTheMonstersNearAreNot) {
  Player.BlindTurns = 10;
  // With 20 hit points, a lightning breath does 5, so the player falls to 95 while the kobold
  // beside the player keeps every hit point.
  const int breather = Caster("1,BL", kPX + 4, kPY, 20);
  const int near = AddMonster("Kobold", kPX, kPY + 1);
  Current(breather);
  const int16_t before = Mon(near).HP;
  Cast({});
  EXPECT_EQ(Mon(near).HP, before);
  EXPECT_EQ(Player.HitPoints, 95);
}

TEST_F(MonsterSpellTest, ASecondBlindingKeepsTheMapTheFirstOneSaved) {
  // The whole map is marked seen, so the blinding has something to blank and later restore.
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) Level.LevelMap(x, y).Seen = 1;
  Caster("1,CB", kPX + 3, kPY - 3);
  // 100 fails the save, and blindness from 0 is 12 plus the draw, here 13.
  Cast({100, 1});
  EXPECT_EQ(Player.BlindTurns, 13);
  EXPECT_EQ(Level.LevelMap(kPX + 2, kPY).Seen, 0) << "the view is blanked";
  Player.BlindTurns = 45;
  // At 45 blindness holds, so only the save draw is taken, and this second blinding must leave the
  // held map as it is.
  Cast({100});
  EXPECT_EQ(Player.BlindTurns, 45);
  RestoreSeenMap();
  EXPECT_EQ(Level.LevelMap(kPX + 2, kPY).Seen, 1) << "the map known before the first blindness comes back";
}

TEST_F(MonsterSpellTest, APlayerKilledByASpellHearsNoMoreOfItAndTheMonstersTurnEnds) {
  {
    ActionScope action;
    Player.HitPoints = 5;
    const int first = Caster("1,CSW", kPX - 3, kPY, 20);
    const int second = Caster("1,CLW", kPX + 3, kPY, 20);
    // Both casters run at the player's speed, so both would act in this pass; the first one's
    // spell ends it.
    Mon(first).Speed = Mon(second).Speed = Player.PlayerSpeed;
    ScriptedRandom r{100, 8, 8, 8, 8, 8, 8, 8, 8};  // the first's save fails; 64 points
    LetMonstersAct([] { MonsterCastSpell(); });
    EXPECT_FALSE(MagicFx.MonsterCasting);
    EXPECT_TRUE(World.PlayerDeadFlag);
    EXPECT_EQ(World.KillerName, "Kobold");
    EXPECT_EQ(World.CurMonstPoint, first) << "the turn ended with the killer";
  }
  // The death message shows once the action scope closes, and the killing spell's hit message
  // never appears.
  EXPECT_TRUE(WasShown(">You were killed !"));
  EXPECT_FALSE(WasShown(">The spell hits you for 64 HP!"));
}

TEST_F(MonsterSpellTest, ABreathThatWinsTheGameEndsTheMonstersTurn) {
  Player.ManaPoints = 5;
  {
    ActionScope action;
    const int breather = Caster("1,FI", kPX - 5, kPY, 30);
    const int drainer = Caster("1,DM", kPX + 6, kPY + 3, 30);  // would draw on the mana
    Mon(breather).Speed = Mon(drainer).Speed = Player.PlayerSpeed;
    // The troll has 5 hit points, below the 10 a breath from 30 deals, so the breath kills it and
    // queues the victory.
    const int troll = AddMonster("Preacher Troll", kPX, kPY - 1);
    Mon(troll).HP = 5;
    LetMonstersAct([] { MonsterCastSpell(); });
    EXPECT_TRUE(Combat.VictoryQueued);
    EXPECT_EQ(Mon(troll).State, "Dead");
    EXPECT_FALSE(MagicFx.MonsterCasting);
    EXPECT_EQ(World.CurMonstPoint, breather);
  }
  EXPECT_EQ(Player.ManaPoints, 5) << "no monster acted after the winning breath";
  EXPECT_FALSE(WasShown(">Kobold draws psychic energy from you !"));
}

TEST_F(MonsterSpellTest, ABreathThatKillsThePlayerNamesTheBreather) {
  ActionScope action;
  Player.HitPoints = 3;
  const int breather = Caster("1,BA", kPX - 4, kPY + 4, 30);
  // The name is set on the monster itself, and that is the name recorded as the killer.
  Level.MonsterList[static_cast<size_t>(breather)].Name = "Kobold";
  const int near = AddMonster("Orc", kPX + 1, kPY);
  // The orc beside the player survives the 10-point blast, so the player, at 3 hit points, is the
  // only one to die.
  Mon(near).HP = 200;
  Current(breather);
  Cast({});
  EXPECT_TRUE(World.PlayerDeadFlag);
  EXPECT_EQ(World.KillerName, "Kobold");
  EXPECT_EQ(World.CurMonstPoint, breather);
}

TEST_F(MonsterSpellTest, AMonsterSummonsOneMonsterWhileItCasts) {
  Effects[Effect::SummonMonsters] = RecordRow;
  ran.clear();
  Caster("1,SM", kPX + 2, kPY + 2);
  // 100 fails the save, so the summon row runs once, while MonsterCasting is set.
  Cast({100});
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_TRUE(castingDuringRow);
  EXPECT_TRUE(MagicFx.MonsterSpellCast);
}

// The line of fire, by the view cells of the monster and the player.
TEST_F(MonsterSpellTest, TheLineOfFireRunsAlongAColumnARowOrAnExactDiagonal) {
  struct Case {
    const char* what;
    int dx, dy;              // the monster from the player
    std::vector<std::pair<int, int>> others;  // other monsters, from the player
    bool found;
    const char* dir;         // "" when no line is tried
    const char* stop;        // "player", "monster" or "wall"
    int range;               // RangeCount at the stop
  } cases[] = {
      {"same row, right", 5, 0, {}, true, "left", "player", 5},
      {"same row, left", -6, 0, {}, true, "right", "player", 6},
      {"same column, below", 0, 4, {}, true, "up", "player", 4},
      {"same column, above, past a pillar", 0, -6, {}, false, "down", "wall", 3},
      {"same column, above, short of the pillar", 0, -2, {}, true, "down", "player", 2},
      {"right and above", 3, -3, {}, true, "downleft", "player", 3},
      {"left and above", -3, -3, {}, true, "downright", "player", 3},
      {"left and below", -4, 4, {}, true, "upright", "player", 4},
      {"right and below", 5, 5, {}, true, "upleft", "player", 5},
      {"adjacent", 1, 1, {}, true, "upleft", "player", 1},
      {"a monster in between", 5, 0, {{2, 0}}, false, "left", "monster", 3},
      {"not a line", 3, 4, {}, false, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level.MonsterList.resize(1);
    Level.MonstCount = 0;
    for (auto [ox, oy] : c.others) AddMonster("Kobold", kPX + ox, kPY + oy);
    Caster("5,CC", kPX + c.dx, kPY + c.dy);
    // These marker values must survive untouched when no line is tried.
    MagicFx.MonstFireDir = "none";
    Projectile.BoltPathAnswer = "untouched";
    EXPECT_EQ(MonstFindFireDir(), c.found);
    if (!*c.dir) {
      EXPECT_EQ(MagicFx.MonstFireDir, "none");
      EXPECT_EQ(Projectile.BoltPathAnswer, "untouched");
      continue;
    }
    EXPECT_EQ(MagicFx.MonstFireDir, c.dir);
    const ProjectileState& p = Projectile;
    EXPECT_EQ(p.RangeCount, c.range);
    EXPECT_EQ(p.BoltHitMonster, std::string(c.stop) == "monster");
    EXPECT_EQ(p.BoltHitWall, std::string(c.stop) == "wall");
    EXPECT_EQ(ScrollFx.SpellRange, kMonsterFireRange);
    if (std::string(c.stop) == "player") {
      // On the square next to the player, on the monster's side.
      const int sx = (c.dx > 0) - (c.dx < 0), sy = (c.dy > 0) - (c.dy < 0);
      EXPECT_EQ(p.BoltX, kPX + sx);
      EXPECT_EQ(p.BoltY, kPY + sy);
      EXPECT_EQ(p.PFSpx, View.PFPlayerX + sx);
      EXPECT_EQ(p.PFSpy, View.PFPlayerY + sy);
    } else if (std::string(c.stop) == "monster") {
      EXPECT_EQ(p.BoltX, kPX + c.others[0].first);
    } else {
      // A wall stop lies on the pillar's row.
      EXPECT_EQ(p.BoltY, 35);
    }
  }
  // Out of the view: no line, and nothing set.
  const int i = Caster("5,CC", kPX + 4, kPY);
  // A zero view column puts the monster out of the view.
  Mon(i).PlayfieldX = 0;
  MagicFx.MonstFireDir = "none";
  EXPECT_FALSE(MonstFindFireDir());
  EXPECT_EQ(MagicFx.MonstFireDir, "none");
}

TEST_F(MonsterSpellTest, AMagicBoltFliesToThePlayerAndHitsUnlessResisted) {
  Caster("1,CLW", kPX - 4, kPY - 4);
  // 100 fails the save; then three d8 rolls of 3, 5 and 2 sum to 10.
  Cast({100, 3, 5, 2});
  EXPECT_EQ(Player.HitPoints, 90);
  EXPECT_EQ(MagicFx.MonstSpellDice, 3);
  EXPECT_EQ(MagicFx.MonstSpellSides, 8);
  EXPECT_TRUE(Played("MagicMissileHit"));
  EXPECT_TRUE(Shown(">The spell hits you for 10 HP!", "Red"));
  EXPECT_TRUE(MagicFx.MonsterSpellCast);
  // Behind another monster it casts nothing.
  sys->texts.clear();
  MagicFx.MonsterSpellCast = false;
  // This kobold stands on the diagonal between the caster at (-4, -4) and the player, blocking the
  // bolt.
  AddMonster("Kobold", kPX - 2, kPY - 2);
  Current(1);
  // The blocked caster still rolls but casts nothing: no message and no cast flag.
  Cast({});
  EXPECT_TRUE(sys->texts.empty());
  EXPECT_FALSE(MagicFx.MonsterSpellCast);
  EXPECT_TRUE(MagicFx.MonsterSpellRolled);
}

}  // namespace
}  // namespace vx
