// Wands and staffs: what each kind fires and how (sound, lines, range, the
// device's own damage roll, the flags its effect and the monsters' turn see),
// the refusals while blind, the charge, the name and the value, the kinds
// that do nothing, the wand of wonder's draw, and a zap from the keys.
#include "magic/devices.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/dispatcher.h"
#include "core/state.h"
#include "kit/call_log.h"
#include "kit/scripted_random.h"
#include "magic/effects.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "monsters/combat_test.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "player/pack.h"

namespace vx {
namespace {

// The platform's record of the waits made so far.
const std::vector<uint32_t>* gWaits = nullptr;

// Row E as the device fired it: its arguments, the range, the effect name
// and the flags under way, and how many waits came before.
template <Effect E>
void Note(const EffectArgs& a) {
  std::string s = std::string(EffectName(E)) + " " + std::string(SourceName(a.Source)) + " " + a.Direction;
  s += " range " + std::to_string(ScrollFx.SpellRange);
  if (a.DamRoll != 0 || a.DamSides != 0) s += " dice " + std::to_string(a.DamRoll) + "d" + std::to_string(a.DamSides);
  if (a.Damage != 0) s += " damage " + std::to_string(a.Damage);
  if (a.Distance != 0) s += " distance " + std::to_string(a.Distance) + " " + a.Code;
  if (!SpellFx.CurrentEffect.empty()) s += " effect " + SpellFx.CurrentEffect;
  if (Cmd.CastMode()) s += " cast";
  if (ScrollFx.DetectInvisibleOnly) s += " invisible";
  if (gWaits && !gWaits->empty()) s += " after " + std::to_string(gWaits->size()) + " wait";
  Record(s);
}
template <size_t... I>
void NoteEveryRow(std::index_sequence<I...>) {
  ((Effects[static_cast<Effect>(I)] = Note<static_cast<Effect>(I)>), ...);
}

constexpr const char* kSlowLine = ">The staff glows for a moment as the air crackles with static around it.|Red";
constexpr const char* kBlueLine = ">The end of the staff lights up with a shimmering blue light.|Red";

class DeviceTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    gWaits = &sys->sleeps;
    Cmd.Direction = "right";
    ScrollFx.SpellRange = 7;  // what a zap leaves alone shows as 7
    NoteEveryRow(std::make_index_sequence<kEffectCount>{});
    MonstersTurn = [] {
      Record(std::string("LevelObjects") + (Cmd.AimMode() ? " aim" : "") + (Cmd.CastMode() ? " cast" : "") +
             (ScrollFx.DetectInvisibleOnly ? " invisible" : "") +
             (SpellFx.CurrentEffect.empty() ? "" : " effect " + SpellFx.CurrentEffect));
    };
    Fresh();
  }
  void TearDown() override {
    Recorded().clear();
    gWaits = nullptr;
  }

  void Fresh() {
    Recorded().clear();
    Messages = MessageState{};
    sys->played.clear();
    sys->sleeps.clear();
  }

  // The device wielded from pack slot 4 (its row taken off the pack list, as
  // wielding does), the aim key pressed.
  static InvItem& Wield(const std::string& kind, const std::string& effect, int16_t charges, int16_t value = 300,
                        const std::string& shown = {}) {
    InvItem& it = NewSlotItem(4);
    it.FullName = kind + " of " + effect + " (x" + std::to_string(charges) + ")";
    it.Name = shown.empty() ? it.FullName : shown;
    it.Type = kind;
    it.Charges = charges;
    it.Value = value;
    it.Used = true;
    it.Identified = shown.empty();
    it.ItemKey = "4711";
    EquipWeapon = EquipSlot{};
    EquipWeapon.Name = it.Name;
    EquipWeapon.Type = kind;
    EquipWeapon.Charges = charges;
    EquipWeapon.ItemKey = it.ItemKey;
    Cmd.Pending.Set(PendingCommand::Aim);
    return it;
  }
  static InvItem& Device() { return Inventory[4]; }
  std::vector<int> Sounds(std::initializer_list<std::string> events) const {
    std::vector<int> ids;
    for (const std::string& e : events) ids.push_back(SoundBufferFor(e));
    return ids;
  }
  // Nothing used, nothing said, no turn; the aim is over.
  void ExpectNothingHappened(int16_t charges, const std::string& fullName) {
    EXPECT_FALSE(Cmd.AimMode());
    EXPECT_TRUE(Recorded().empty());
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_TRUE(sys->played.empty());
    EXPECT_TRUE(sys->sleeps.empty());
    EXPECT_EQ(EquipWeapon.Charges, charges);
    EXPECT_EQ(Device().Charges, charges);
    EXPECT_EQ(Device().FullName, fullName);
  }
};

// Every kind that acts: what it says and plays, then what its effect is
// given and sees; the monsters' turn then sees nothing under way. Dice rows are rolled
// with the scripted draws: 2d6 as 3+4, 4d8 as 1+2+3+4, 6d8 as 1..6.
TEST_F(DeviceTest, EachKindFiresItsEffectWithItsSoundLineRangeRollAndFlags) {
  struct Case {
    const char* kind;
    const char* name;
    const char* sound;
    const char* line;             // the staff's line; "" for none
    std::vector<long long> draws;
    std::vector<uint32_t> waits;  // in order, around the effect
    std::string effect;           // what the recorder saw
    bool loses_value;
  };
  const std::string W = " Wand right range ";
  const std::string S = " Staff right range ";
  const Case cases[] = {
      {"Wand", "Light", "Light", "", {}, {50}, "LightBeam" + W + "7 after 1 wait", true},
      {"Wand", "Heal Monster", "Light", "", {}, {50}, "HealMonsterBeam" + W + "7 after 1 wait", false},
      {"Wand", "Haste Monster", "Light", "", {}, {50}, "HasteMonsterBeam" + W + "7 after 1 wait", false},
      {"Wand", "Slow Monster", "Light", "", {}, {50}, "SlowMonsterBeam" + W + "7 after 1 wait", false},
      {"Wand", "Confuse Monster", "Light", "", {}, {50}, "ConfuseMonsterBolt" + W + "18 after 1 wait", true},
      {"Wand", "Magic Missile", "Light", "", {3, 4}, {}, "CastMagicMissile" + W + "18 damage 7",
       true},
      {"Wand", "Stinking Cloud", "Light", "", {}, {}, "CastStinkingCloud" + W + "18 effect Stinking Cloud cast",
       true},
      {"Wand", "Sleep Monster", "Light", "", {}, {}, "SleepMonsterBolt" + W + "18", true},
      {"Wand", "Trap/Door Destruction", "Light", "", {}, {}, "TrapDoorDestruction" + W + "18",
       true},
      {"Wand", "Stone to Mud", "Light", "", {}, {}, "StoneToMud" + W + "18", true},
      {"Wand", "Lightning Bolts", "Light", "", {1, 2, 3, 4}, {}, "FireLightningBolt" + W + "18 damage 10",
       true},
      {"Wand", "Clone Monster", "Light", "", {}, {}, "CloneMonster" + W + "18", true},
      {"Wand", "Frost Bolts", "FrostBolt", "", {1, 2, 3, 4, 5, 6}, {}, "FireFrostBolt" + W + "18 damage 21",
       true},
      {"Wand", "Polymorph", "Light", "", {}, {}, "PolymorphMonster" + W + "18", true},
      {"Wand", "Teleport Away", "Light", "", {}, {}, "TeleportAwayBeam" + W + "18 distance 20 TL effect Teleport Away",
       true},
      {"Wand", "Disarming", "Light", "", {}, {}, "DisarmingBeam" + W + "18", true},
      {"Staff", "Light", "ZapStaffMedium", "", {}, {50}, "LightBeam" + S + "7", false},
      {"Staff", "Treasure Location", "ZapStaffMedium", "", {}, {1000}, "ShowChestsOnMap" + S + "7",
       false},
      {"Staff", "Object Location", "ZapStaffMedium", "", {}, {1000}, "ShowObjectsOnMap" + S + "7",
       false},
      {"Staff", "Cure Light Wounds", "ZapStaffMedium", "", {}, {}, "CureLightWounds" + S + "7",
       false},
      {"Staff", "Detect Invisible", "ZapStaffMedium", "", {}, {}, "DetectMonsters" + S + "18 invisible",
       false},
      {"Staff", "Darkness", "ZapStaffMedium", "", {}, {}, "DarkenRoom" + S + "7", false},
      {"Staff", "Stair Location", "ZapStaff", "", {}, {1000}, "ShowStairsOnMap" + S + "7", false},
      {"Staff", "Trap Location", "ZapStaff", "", {}, {1000}, "LocateTraps" + S + "7", false},
      {"Staff", "Summoning", "ZapStaffHeavy", "", {}, {}, "SummonMonsters" + S + "7", false},
      {"Staff", "Slow Monsters", "ZapStaff", kSlowLine, {}, {}, "SlowMonsters" + S + "7", false},
      {"Staff", "Haste Monsters", "ZapStaff", kSlowLine, {}, {}, "HasteMonsters" + S + "7",
       false},
      {"Staff", "Sleep Monsters", "ZapStaff", kSlowLine, {}, {}, "SleepMonsters" + S + "7",
       false},
      {"Staff", "Teleportation", "ZapStaffHeavy", kSlowLine, {}, {}, "TeleportPlayer" + S + "7 distance 40 ",
       false},
      {"Staff", "Starlight", "ZapStaff", kBlueLine, {}, {}, "Starlight" + S + "7 effect Starlight",
       false},
      {"Staff", "Detect Evil", "ZapStaff", "", {}, {}, "DetectEvil" + S + "7", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " of " + c.name);
    Fresh();
    ScrollFx.SpellRange = 7;
    SpellFx.ChosenSpellIndex = 0;  // no spell chosen: the device's roll is all there is
    Wield(c.kind, c.name, 5, 300);
    {
      ScriptedRandom r(c.draws);
      ZapWandStaff();
    }
    std::vector<std::string> lines = {">You fire the " + std::string(c.kind) + " of " + c.name + " (x5)|Brown"};
    if (*c.line) lines.push_back(c.line);
    EXPECT_EQ(MessagesShownInColour(), lines);
    EXPECT_EQ(sys->played, Sounds({c.sound}));
    EXPECT_EQ(sys->sleeps, c.waits);
    // The monsters' turn sees no cast, no detection and no effect under way.
    EXPECT_EQ(Recorded(), (std::vector<std::string>{c.effect, "LevelObjects"}));
    EXPECT_FALSE(Cmd.AimMode());
    EXPECT_EQ(EquipWeapon.Charges, 4);
    EXPECT_EQ(Device().Charges, 4);
    EXPECT_EQ(Device().FullName, std::string(c.kind) + " of " + c.name + " (x4)");
    EXPECT_EQ(EquipWeapon.Name, std::string(c.kind) + " of " + c.name + " (x5)") << "the shown name stays";
    EXPECT_EQ(Device().Value, c.loses_value ? 295 : 300);
  }
}

// The kinds that need the player's sight, against each way of being blind
// or not. A counter at 0 or below is no blindness; a worn blinding curse is,
// whatever the counter.
TEST_F(DeviceTest, SightKindsAreRefusedWhileBlindAndTheOthersWorkBlind) {
  struct Kind {
    const char* kind;
    const char* name;
    bool needs_sight;
    std::vector<long long> draws;  // when it fires
  };
  const Kind kinds[] = {
      {"Wand", "Light", true, {}},
      {"Staff", "Light", true, {}},
      {"Staff", "Treasure Location", true, {}},
      {"Staff", "Object Location", true, {}},
      {"Staff", "Detect Invisible", true, {}},
      {"Staff", "Stair Location", true, {}},
      {"Staff", "Trap Location", true, {}},
      {"Staff", "Detect Evil", false, {}},
      {"Wand", "Magic Missile", false, {1, 1}},
      {"Staff", "Darkness", false, {}},
      {"Wand", "Wonder", false, {1}},  // the light beam, drawn blind
  };
  struct Sight {
    const char* what;
    int16_t turns;
    bool curse;
    bool blind;
  };
  const Sight sights[] = {
      {"seeing", 0, false, false},     {"blind 3 turns", 3, false, true}, {"blind 1 turn", 1, false, true},
      {"cursed, counter at 0", 0, true, true}, {"counter below 0", -2, false, false},
  };
  for (const Kind& k : kinds) {
    for (const Sight& v : sights) {
      SCOPED_TRACE(std::string(k.kind) + " of " + k.name + ", " + v.what);
      Fresh();
      Player.BlindTurns = v.turns;
      Player.BlindCurse = v.curse;
      Wield(k.kind, k.name, 3);
      {
        ScriptedRandom r(k.needs_sight && v.blind ? std::vector<long long>{} : k.draws);
        ZapWandStaff();
      }
      EXPECT_FALSE(Cmd.AimMode());
      if (k.needs_sight && v.blind) {
        EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">You can't see anything !|Brown"});
        EXPECT_TRUE(sys->played.empty());
        EXPECT_TRUE(Recorded().empty()) << "no effect and no turn";
        EXPECT_EQ(EquipWeapon.Charges, 3);
        EXPECT_EQ(Device().Charges, 3);
        EXPECT_EQ(Device().FullName, std::string(k.kind) + " of " + k.name + " (x3)");
      } else {
        ASSERT_FALSE(MessagesShown().empty());
        EXPECT_EQ(MessagesShown().front(), ">You fire the " + std::string(k.kind) + " of " + k.name + " (x3)");
        ASSERT_FALSE(Recorded().empty());
        EXPECT_EQ(Recorded().back(), "LevelObjects");
        EXPECT_EQ(EquipWeapon.Charges, 2);
        EXPECT_EQ(Device().Charges, 2);
      }
    }
  }
}

TEST_F(DeviceTest, TheLastChargeLeavesBothCountsAtNoneAndTheNameSaysSo) {
  for (const char* kind : {"Wand", "Staff"}) {
    SCOPED_TRACE(kind);
    Fresh();
    Wield(kind, kind == std::string("Wand") ? "Sleep Monster" : "Detect Evil", 1);
    ZapWandStaff();
    EXPECT_EQ(EquipWeapon.Charges, 0);
    EXPECT_EQ(Device().Charges, 0);
    EXPECT_EQ(Device().FullName.substr(Device().FullName.size() - 5), " (x0)");
    EXPECT_EQ(CountOf("LevelObjects"), 1);
  }
}

// An identified device is listed by its full name, after a load too: its
// pack name keeps up with the charges left.
TEST_F(DeviceTest, AnIdentifiedDevicesPackNameShowsTheChargesLeft) {
  Wield("Wand", "Magic Missile", 6);
  {
    ScriptedRandom r{6, 6};
    ZapWandStaff();
  }
  EXPECT_EQ(Device().Name, "Wand of Magic Missile (x5)");
  EXPECT_EQ(Device().Name, Device().FullName);
}

// A name is rewritten from the name the zap found, whatever charge suffix it
// carried, and an unidentified device works by its true kind.
TEST_F(DeviceTest, AnUnidentifiedDeviceWorksByItsTrueKindAndKeepsItsShownName) {
  InvItem& it = Wield("Wand", "Magic Missile", 6, 200, "Wand");
  it.FullName = "Wand of Magic Missile (X6)";
  {
    ScriptedRandom r{6, 6};
    ZapWandStaff();
  }
  EXPECT_EQ(MessagesShownInColour().front(), ">You fire the Wand|Brown");
  EXPECT_EQ(Recorded().front(), "CastMagicMissile Wand right range 18 damage 12");
  EXPECT_EQ(Device().FullName, "Wand of Magic Missile (x5)");
  EXPECT_EQ(Device().Name, "Wand");
  EXPECT_EQ(EquipWeapon.Name, "Wand");
}

// Ten zaps: a wand loses 5 gold pieces each, down to nothing and no
// further; the three monster-helping wands and every staff keep their value.
TEST_F(DeviceTest, TenZapsWearAWandsValueButNeverBelowNothing) {
  struct Case {
    const char* kind;
    const char* name;
    int16_t value;
    int16_t after;
  };
  const Case cases[] = {
      {"Wand", "Magic Missile", 200, 150}, {"Wand", "Magic Missile", 30, 0},   {"Wand", "Magic Missile", 0, 0},
      {"Wand", "Slow Monster", 500, 500},  {"Wand", "Heal Monster", 40, 40},   {"Wand", "Haste Monster", 40, 40},
      {"Wand", "Sleep Monster", 47, 0},    {"Staff", "Light", 250, 250},      {"Staff", "Summoning", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " of " + c.name + " worth " + std::to_string(c.value));
    Fresh();
    Wield(c.kind, c.name, 12, c.value);
    for (int i = 0; i < 10; ++i) {
      Cmd.Pending.Set(PendingCommand::Aim);
      ScriptedRandom r(c.name == std::string("Magic Missile") ? std::vector<long long>{6, 6} : std::vector<long long>{});
      ZapWandStaff();
    }
    EXPECT_EQ(Device().Value, c.after);
    EXPECT_EQ(Device().Charges, 2);
    EXPECT_EQ(EquipWeapon.Charges, 2);
    EXPECT_EQ(Device().FullName, std::string(c.kind) + " of " + c.name + " (x2)");
    EXPECT_EQ(CountOf("LevelObjects"), 10);
  }
}

// The kinds without an effect, a kind no table holds, a wielded item that
// is no device by its pack slot, and a device gone from the pack: the aim
// ends and nothing else happens.
TEST_F(DeviceTest, KindsWithoutEffectAndDevicesNotThereChangeNothing) {
  struct Case {
    const char* kind;
    const char* name;
  };
  const Case cases[] = {
      {"Wand", "Wall Building"},   {"Wand", "Fire Bolts"},      {"Wand", "Lightning Balls"},
      {"Wand", "Cold Balls"},      {"Wand", "Acid Balls"},      {"Wand", "Drain Life"},
      {"Wand", "Fire Balls"},      {"Staff", "Curing"},         {"Staff", "Earthquakes"},
      {"Staff", "Speed"},          {"Staff", "Slowness"},       {"Staff", "Mass Polymorph"},
      {"Staff", "Remove Curse"},   {"Staff", "Dispel Evil"},    {"Staff", "Destruction"},
      {"Staff", "*Destruction*"},  {"Wand", "Starlight"},       {"Staff", "Magic Missile"},
      {"Wand", "light"},           {"Sword", "Light"},          {"wand", "Light"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " of " + c.name);
    Fresh();
    Wield(c.kind, c.name, 5);
    const InvItem before = Device();
    const int16_t range = ScrollFx.SpellRange;
    const int32_t turn = World.Turn;
    ZapWandStaff();
    ExpectNothingHappened(5, before.FullName);
    EXPECT_EQ(Device(), before);
    EXPECT_EQ(ScrollFx.SpellRange, range);
    EXPECT_EQ(World.Turn, turn);
  }

  // The wielded device's key is in no pack slot.
  Fresh();
  Wield("Wand", "Magic Missile", 5);
  EquipWeapon.ItemKey = "999";
  ZapWandStaff();
  ExpectNothingHappened(5, "Wand of Magic Missile (x5)");
  // Its slot was emptied.
  Fresh();
  Wield("Wand", "Magic Missile", 5);
  Device().Name.clear();
  ZapWandStaff();
  ExpectNothingHappened(5, "Wand of Magic Missile (x5)");
}

// The draw picks the acting wands in their order, "Wonder" left out, each
// with its set-up but without its own sound or wait; the wand of wonder's
// own sound and wait come first, and its charge and value are used.
TEST_F(DeviceTest, WonderDrawsOneOfTheSixteenActingWandsWithItsSetUp) {
  struct Case {
    int draw;
    std::vector<long long> dice;
    std::string effect;
  };
  const std::string W = " Wand right range ";
  const Case cases[] = {
      {1, {}, "LightBeam" + W + "7"},
      {2, {}, "HealMonsterBeam" + W + "7"},
      {3, {}, "HasteMonsterBeam" + W + "7"},
      {4, {}, "SlowMonsterBeam" + W + "7"},
      {5, {}, "ConfuseMonsterBolt" + W + "18"},
      {6, {2, 5}, "CastMagicMissile" + W + "18 damage 7"},
      {7, {}, "CastStinkingCloud" + W + "18 effect Stinking Cloud cast"},
      {8, {}, "SleepMonsterBolt" + W + "18"},
      {9, {}, "TrapDoorDestruction" + W + "18"},
      {10, {}, "StoneToMud" + W + "7"},
      {11, {8, 8, 8, 8}, "FireLightningBolt" + W + "18 damage 32"},
      {12, {}, "CloneMonster" + W + "18"},
      {13, {1, 1, 1, 1, 1, 1}, "FireFrostBolt" + W + "18 damage 6"},
      {14, {}, "PolymorphMonster" + W + "18"},
      {15, {}, "TeleportAwayBeam" + W + "18 distance 20 TL"},
      {16, {}, "DisarmingBeam" + W + "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Fresh();
    ScrollFx.SpellRange = 7;
    Wield("Wand", "Wonder", 9, 250);
    std::vector<long long> draws = {c.draw};
    draws.insert(draws.end(), c.dice.begin(), c.dice.end());
    {
      ScriptedRandom r(draws);
      ZapWandStaff();
    }
    EXPECT_EQ(Recorded(), (std::vector<std::string>{c.effect + " after 1 wait", "LevelObjects"}));
    EXPECT_EQ(sys->played, Sounds({"Light"}));
    EXPECT_EQ(sys->sleeps, std::vector<uint32_t>{50});
    EXPECT_EQ(MessagesShownInColour(), std::vector<std::string>{">You fire the Wand of Wonder (x9)|Brown"});
    EXPECT_EQ(Device().FullName, "Wand of Wonder (x8)");
    EXPECT_EQ(Device().Value, 245);
  }
  for (int n : {0, 17}) EXPECT_EQ(WonderOutcome(n), nullptr);
}

// A map staff's picture stays up for its second and then the view is
// composed again; the other staffs leave the redrawing to their effect.
TEST_F(DeviceTest, AMapStaffsPictureIsShownForASecondAndThenTheViewComesBack) {
  constexpr Pixel kMark = RGBPixel(250, 3, 250);
  const auto paint = [](const EffectArgs&) {
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) Display.BackBuffer.At(x, y) = kMark;
  };
  struct Case {
    const char* name;
    Effect row;
    bool redrawn;
  };
  const Case cases[] = {{"Treasure Location", Effect::ShowChestsOnMap, true},
                        {"Object Location", Effect::ShowObjectsOnMap, true},
                        {"Stair Location", Effect::ShowStairsOnMap, true},
                        {"Trap Location", Effect::LocateTraps, true},
                        {"Detect Evil", Effect::DetectEvil, false},
                        {"Cure Light Wounds", Effect::CureLightWounds, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Effects[c.row] = paint;
    std::vector<bool> markAtWaits;
    sys->onSleep = [&](uint32_t) { markAtWaits.push_back(Display.BackBuffer.At(5, 5) == kMark); };
    Wield("Staff", c.name, 3);
    ZapWandStaff();
    sys->onSleep = nullptr;
    EXPECT_EQ(Display.BackBuffer.At(5, 5) != kMark, c.redrawn);
    if (c.redrawn) {
      EXPECT_EQ(markAtWaits, std::vector<bool>{true}) << "the picture is up during the wait";
    }
  }
}

// The real effect behind the recorder: a missile fired before any spell was
// chosen deals the wand's 2d6 under the device's name for it.
TEST_F(DeviceTest, AMissileWandDealsItsOwnRollWhenNoSpellWasChosen) {
  Effects = GameEffects();
  Cmd.Direction = "right";
  SpellFx.ChosenSpellIndex = 0;
  const int orc = AddMonster("Orc", 62, 41);
  Level.MonsterList[static_cast<size_t>(orc)].HP = 40;
  Learn("Orc");
  Wield("Wand", "Magic Missile", 4);
  {
    ScriptedRandom r{5, 6};
    ZapWandStaff();
  }
  EXPECT_TRUE(WasShown(">The MagicMissile strikes Orc (for 11 HP).", "Red"));
  EXPECT_EQ(Level.MonsterList[static_cast<size_t>(orc)].HP, 29);
  EXPECT_EQ(Recorded(), std::vector<std::string>{"LevelObjects"});
}

// A, then a direction key: the dispatcher hands the zap its direction, and
// the key ends without the end-of-turn block.
TEST_F(DeviceTest, TheAimKeyAndADirectionKeyFireTheWieldedDevice) {
  Wield("Staff", "Detect Evil", 3);
  Cmd.Pending.Clear(PendingCommand::Aim);
  for (const char* key : {"DIK_A", "DIK_NUMPAD7"}) {
    Input.DIKey = key;
    Input.NoKeyPending = false;
    ActionScope tick;
    ProcessKey();
  }
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"DetectEvil Staff upleft range 7", "LevelObjects"}));
  EXPECT_EQ(MessagesShown(),
            (std::vector<std::string>{">Aim and Fire - Dir ?", ">You fire the Staff of Detect Evil (x3)"}));
  EXPECT_FALSE(Cmd.AimMode());
  EXPECT_EQ(Device().Charges, 2);
}

}  // namespace
}  // namespace vx
