// The level's monsters in a saved game: the chain's monsters come back with
// every field, chained anew in file order (the last one first); the links of
// the running list are never trusted further than once round; a section a
// checked load refuses leaves the list as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/gamedata.h"
#include "core/save_fields.h"
#include "core/state.h"
#include "dungeon/level.h"
#include "game_test.h"
#include "kit/section_image.h"
#include "kit/shipped_gamedata.h"
#include "monsters/saved_monsters.h"

namespace vx {
namespace {

// Populate stamps this into both links of elements 31 to 33; one corrupt-link case also points a
// live monster at it.
constexpr int16_t kUnlinked = 9999;  // both links of a removed dead monster

// Every saved field away from its default, `s` telling monsters apart.
Monster Scribbled(int s) {
  static const char* const kStates[] = {"Asleep", "Attack", "Confused", "Evade", "Idle", "Random", "Retreat", "Stand"};
  Monster m;
  const auto n = static_cast<int16_t>(s);
  auto num = [n](int base) { return static_cast<int16_t>(base * 100 + n); };
  // Using 1 + s % count keeps the index within 1..count, so every s names a kind the table has.
  m.Name = MonsterTypes[1 + s % MonsterTypeCount()].Name;
  m.TileID = static_cast<int16_t>(1 + s % TileCount());
  m.LevelX = static_cast<int16_t>(1 + s % kMapWidth);
  m.LevelY = static_cast<int16_t>(1 + s % kMapHeight);
  m.PlayfieldX = static_cast<int16_t>(1 + s % 25);
  m.PlayfieldY = static_cast<int16_t>(1 + s % 20);
  // This gives a value from TileCount()-6 up to TileCount(), never past the table.
  m.TileUnder = static_cast<int16_t>(TileCount() - s % 7);
  // HP is negative on purpose, to show negative values survive the round trip.
  m.HP = static_cast<int16_t>(-5 - s);
  m.AC = num(1);
  m.Level = num(2);
  m.AttackTypes = "HIT,BITE" + std::to_string(s);
  m.AttackDesc = "bites you " + std::to_string(s);
  m.DetectRadius = num(3);
  m.SleepCount = num(4);
  m.Speed = num(5);
  m.OldSpeed = num(6);
  m.SlowWait = num(7);
  m.HasteTimer = num(8);
  m.SlowTimer = num(9);
  // Negating gives, for s=3, -1003, which exercises the sign of a 16-bit field.
  m.SpareNumber = static_cast<int16_t>(-num(10));
  m.SpareFlag1 = m.SpareFlag2 = true;
  m.ConfusedCount = num(11);
  m.Invisible = m.Multiply = m.ThroughDoor = m.ThroughWall = m.ThroughCreat = m.PicksUp = m.Digs = true;
  m.DamRoll = num(12);
  m.DamSides = num(13);
  m.Dam2Roll = num(14);
  m.Dam2Sides = num(15);
  m.Dam3Roll = num(16);
  m.Dam3Sides = num(17);
  // OldState is three names further round the same list than State, so the two never match for one
  // monster.
  m.State = kStates[s % 8];
  m.OldState = kStates[(s + 3) % 8];
  m.Carries = "carries " + std::to_string(s);
  m.MaxGoldObj = "gold " + std::to_string(s);
  m.Def = "HLW" + std::to_string(s);
  m.ExpForKill = num(18);
  m.Weapon = "club " + std::to_string(s);
  m.ExtraText = "extra " + std::to_string(s);
  m.Spells = "5,BLINK" + std::to_string(s);
  m.MoveType = "walk " + std::to_string(s);
  m.HPRoll = num(19);
  m.HPSides = num(20);
  m.FullHP = num(21);
  m.Sleep = num(22);
  m.MultCount = num(23);
  m.Intel = num(24);
  m.RetreatX = num(25);
  m.RetreatY = num(26);
  m.RetreatFromX = num(27);
  m.RetreatFromY = num(28);
  m.EvadeCount = num(29);
  m.StolenGold = num(30);
  return m;
}

// `m` as element i of a chain 1..n built by a load.
Monster Chained(Monster m, int i, int n) {
  m.IsHead = false;
  m.IsLast = i == n;
  m.PrevIndex = static_cast<int16_t>(i - 1);
  m.NextIndex = static_cast<int16_t>(i < n ? i + 1 : 0);
  return m;
}

// Links `order` (element numbers) into the chain after the head, in order.
void Link(const std::vector<int>& order) {
  auto& list = Level.MonsterList;
  list[0].IsHead = true;
  list[0].IsLast = false;
  int prev = 0;
  for (int e : order) {
    list[static_cast<size_t>(prev)].NextIndex = static_cast<int16_t>(e);
    list[static_cast<size_t>(e)].PrevIndex = static_cast<int16_t>(prev);
    list[static_cast<size_t>(e)].IsLast = false;
    prev = e;
  }
  list[static_cast<size_t>(prev)].IsLast = true;
  list[static_cast<size_t>(prev)].NextIndex = 0;
}

class SavedMonstersTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
  }

  // Elements 1 to 33: 30 monsters chained out of index order (30 down to 16,
  // then 1 to 15), three of them dead, the last one at (0,0); three dead ones
  // unlinked; MonstCount 34.
  void Populate() {
    auto& list = Level.MonsterList;
    list.assign(34, Monster{});
    for (int i = 1; i <= 33; ++i) list[static_cast<size_t>(i)] = Scribbled(i);
    // Dead monsters that are still linked must be saved and loaded like live ones.
    for (int i : {4, 15, 30}) {
      list[static_cast<size_t>(i)].State = "Dead";
      list[static_cast<size_t>(i)].HP = -12;
    }
    list[15].LevelX = list[15].LevelY = 0;
    // These three stay out of the chain because Link never names them, so a save that walks the
    // chain must skip them.
    for (int i = 31; i <= 33; ++i) {
      list[static_cast<size_t>(i)].State = "Dead";
      list[static_cast<size_t>(i)].PrevIndex = list[static_cast<size_t>(i)].NextIndex = kUnlinked;
    }
    order.clear();
    for (int i = 30; i >= 16; --i) order.push_back(i);
    for (int i = 1; i <= 15; ++i) order.push_back(i);
    Link(order);
    Level.MonstCount = 34;
  }

  // Two townspeople of a freshly built village, for the load to replace.
  static void OtherVillage() {
    Level.MonsterList.assign(3, Monster{});
    Level.MonsterList[1] = Scribbled(100);
    Level.MonsterList[2] = Scribbled(101);
    Link({1, 2});
    Level.MonstCount = 3;
  }

  std::vector<int> order;
};

// Writing must leave the list unchanged. Reading fills only the staged copy, and the commit alone
// touches the level.
TEST_F(SavedMonstersTest, ThirtyMonstersComeBackInFileOrderWithEveryFieldAndANewChain) {
  Populate();
  const std::vector<Monster> saved = Level.MonsterList;
  const WrittenSection s = WriteSectionImage(WriteMonstersSection);
  EXPECT_EQ(Level.MonsterList, saved) << "writing changes no monster and no link";
  EXPECT_EQ(Level.MonstCount, 34);

  OtherVillage();
  SavedMonsters staged;
  SaveReader in(s.Image);
  ReadMonstersSection(in, staged);
  // The reader must stop exactly at the section's end, so a following section is read from the
  // right place.
  EXPECT_EQ(in.Pos(), s.End);
  CommitMonstersSection(staged);

  // The chain's last monster comes first, then the others from the first;
  // the dead ones in the chain are kept, the unlinked ones are gone.
  const auto& list = Level.MonsterList;
  // 31 is the head plus the 30 chained monsters; the three unlinked dead ones are not written.
  ASSERT_EQ(list.size(), 31u);
  EXPECT_EQ(Level.MonstCount, 31);
  EXPECT_TRUE(list[0].IsHead);
  EXPECT_FALSE(list[0].IsLast);
  EXPECT_EQ(list[0].NextIndex, 1);
  // The chain order 30..16, 1..15 is saved with its last element, 15, first. That gives the file
  // order 15, 30, 29, ..., 16, 1, ..., 14, so list[1] is saved[15] and list[2] is saved[30].
  std::vector<int> fileOrder = {order.back()};
  fileOrder.insert(fileOrder.end(), order.begin(), order.end() - 1);
  for (int i = 1; i <= 30; ++i)
    EXPECT_EQ(list[static_cast<size_t>(i)], Chained(saved[static_cast<size_t>(fileOrder[i - 1])], i, 30))
        << "element " << i << " (was " << fileOrder[i - 1] << ")";
  EXPECT_EQ(list[1].State, "Dead") << "element 15, last in the chain, was dead at (0,0)";
  EXPECT_EQ(list[1].HP, -12);

  // Each further save and load turns the chain by one more place.
  const WrittenSection again = WriteSectionImage(WriteMonstersSection);
  SaveReader in2(again.Image);
  ReadMonstersSection(in2, staged);
  CommitMonstersSection(staged);
  EXPECT_EQ(Level.MonsterList[1], Chained(saved[14], 1, 30));
  EXPECT_EQ(Level.MonsterList[2], Chained(saved[15], 2, 30));
  EXPECT_EQ(Level.MonsterList[30], Chained(saved[13], 30, 30));
}

// Three empty chains are built in different ways, each after a full Populate. Each writes a 2-byte
// section holding only a zero count. The writer therefore stops at a head whose NextIndex is 0 or
// that is flagged last, even with 30 monsters behind it. Each load gives a lone head that is not
// flagged last.
TEST_F(SavedMonstersTest, AChainWithoutMonstersSavesACountOfZeroAndLoadsAsTheHeadAlone) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"no monster placed since the build", [] { Level.MonsterList.assign(1, Monster{}); }},
      {"a head whose NextIndex is 0", [] { Level.MonsterList[0].NextIndex = 0; }},
      {"a head flagged last", [] { Level.MonsterList[0].IsLast = true; }},
  };
  for (const auto& [name, make] : cases) {
    Populate();
    make();
    const WrittenSection s = WriteSectionImage(WriteMonstersSection);
    EXPECT_EQ(s.Size(), 2u) << name;
    EXPECT_EQ(s.Image[kSaveDataStart], 0) << name;
    OtherVillage();
    SavedMonsters staged;
    SaveReader in(s.Image);
    ReadMonstersSection(in, staged);
    CommitMonstersSection(staged);
    ASSERT_EQ(Level.MonsterList.size(), 1u) << name;
    EXPECT_TRUE(Level.MonsterList[0].IsHead) << name;
    EXPECT_FALSE(Level.MonsterList[0].IsLast) << name;
    EXPECT_EQ(Level.MonsterList[0].NextIndex, 0) << name;
    EXPECT_EQ(Level.MonstCount, 1) << name;
  }
}

// 103 bytes are written: the 2-byte count, the 95 fixed bytes, and one byte per character of the
// texts "Ab" and "Dead". The other texts are empty and add nothing. StolenGold -2 is 0xFFFE as a
// 16-bit value, written low byte first as FE then FF.
TEST_F(SavedMonstersTest, ARecordIs95BytesAndItsTexts) {
  Level.MonsterList.assign(2, Monster{});
  Level.MonsterList[1].Name = "Ab";
  Level.MonsterList[1].State = "Dead";
  Level.MonsterList[1].StolenGold = -2;
  Link({1});
  const WrittenSection s = WriteSectionImage(WriteMonstersSection);
  ASSERT_EQ(s.Size(), 2u + 95 + 2 + 4);
  const uint8_t* d = &s.Image[kSaveDataStart];
  EXPECT_EQ(d[0], 1);
  EXPECT_EQ(d[2], 2) << "the name first";
  EXPECT_EQ(d[s.Size() - 2], 0xFE) << "StolenGold last, low byte first";
  EXPECT_EQ(d[s.Size() - 1], 0xFF);
}

// The links are first set in index order so the baseline save succeeds. Each spoil then breaks one
// link, and the write must end with kSaveOutOfRange instead of following the links forever or
// outside the list.
TEST_F(SavedMonstersTest, AChainThatLoopsOrLeavesTheListFailsTheSaveWithoutHanging) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"the last monster points back into the chain",
       [] {
         Level.MonsterList[30].IsLast = false;
         Level.MonsterList[30].NextIndex = 10;
       }},
      {"a monster points to itself", [] { Level.MonsterList[20].NextIndex = 20; }},
      {"the chain comes back to the head", [] {
         Level.MonsterList[30].IsLast = false;
         Level.MonsterList[30].NextIndex = 0;
       }},
      {"a link to an unlinked element's 9999", [] { Level.MonsterList[5].NextIndex = kUnlinked; }},
      {"a negative link", [] { Level.MonsterList[5].NextIndex = -1; }},
      {"a link past the list", [] { Level.MonsterList[5].NextIndex = 34; }},
  };
  for (const auto& [name, spoil] : cases) {
    Populate();
    std::vector<int> inOrder;
    for (int i = 1; i <= 30; ++i) inOrder.push_back(i);
    Link(inOrder);
    ASSERT_EQ(SaveErrorNumber([] { WriteSectionImage(WriteMonstersSection); }), 0) << name;
    spoil();
    EXPECT_EQ(SaveErrorNumber([] { WriteSectionImage(WriteMonstersSection); }), kSaveOutOfRange) << name;
  }
}

// A section as a hostile file could hold it.
WrittenSection ForgedMonsters(int count, const std::vector<Monster>& ms) {
  return WriteSectionImage([&](SaveWriter& out) {
    FieldWriter w{out};
    out.Int16(count);
    for (const Monster& m : ms) MonsterFields(w, m);
  });
}

// Each case must fail with its own error number and leave the level's list and count as Populate
// left them.
TEST_F(SavedMonstersTest, AHostileSectionIsRefusedAndTheListIsUntouched) {
  auto with = [](const std::function<void(Monster&)>& change) {
    Monster m = Scribbled(3);
    change(m);
    return ForgedMonsters(1, {m}).Image;
  };
  std::vector<uint8_t> nearEnd(kSaveFileSize, 0);
  // Only 200 bytes remain after the count of 3, fewer than the 285 bytes three records need. The
  // read has to refuse this before reading any record.
  nearEnd[kSaveFileSize - 200] = 3;  // three records need at least 285 bytes
  struct Case {
    const char* name;
    std::vector<uint8_t> image;
    std::size_t start;
    int error;
  };
  std::vector<Case> cases = {
      {"a negative count", ForgedMonsters(-1, {}).Image, kSaveDataStart, kSaveOutOfRange},
      {"a count of 32,767", ForgedMonsters(32767, {}).Image, kSaveDataStart, kSaveOutOfRange},
      {"more monsters than bytes left", ForgedMonsters(700, {}).Image, kSaveDataStart, kSaveOutOfRange},
      {"more monsters than bytes left near the end", nearEnd, kSaveFileSize - 200, kSaveOutOfRange},
      {"a kind the table lacks", with([](Monster& m) { m.Name = "Teapot of Doom"; }), kSaveDataStart, kSaveBadData},
      {"a nameless monster", with([](Monster& m) { m.Name.clear(); }), kSaveDataStart, kSaveBadData},
      {"a tile past the table",
       with([](Monster& m) { m.TileID = static_cast<int16_t>(TileCount() + 1); }), kSaveDataStart, kSaveBadData},
      {"a negative tile", with([](Monster& m) { m.TileID = -1; }), kSaveDataStart, kSaveBadData},
      {"a tile under past the table", with([](Monster& m) { m.TileUnder = 32000; }), kSaveDataStart, kSaveBadData},
      {"a column past the map", with([](Monster& m) { m.LevelX = kMapWidth + 1; }), kSaveDataStart, kSaveBadData},
      {"a row past the map", with([](Monster& m) { m.LevelY = kMapHeight + 1; }), kSaveDataStart, kSaveBadData},
      {"column 0 on a row", with([](Monster& m) { m.LevelX = 0; }), kSaveDataStart, kSaveBadData},
      {"a negative row", with([](Monster& m) { m.LevelY = -4; }), kSaveDataStart, kSaveBadData},
      {"an unknown state", with([](Monster& m) { m.State = "Sleeping"; }), kSaveDataStart, kSaveBadData},
      {"an empty state", with([](Monster& m) { m.State.clear(); }), kSaveDataStart, kSaveBadData},
      {"a state in other letters", with([](Monster& m) { m.State = "attack"; }), kSaveDataStart, kSaveBadData},
      {"an unknown old state", with([](Monster& m) { m.OldState = "Dancing"; }), kSaveDataStart, kSaveBadData},
  };
  // Cutting this section by 1 byte, 60 bytes or all but 3 of its bytes must each end as out of
  // range.
  const WrittenSection valid = ForgedMonsters(2, {Scribbled(1), Scribbled(2)});
  for (std::size_t missing : {std::size_t{1}, std::size_t{60}, valid.Size() - 3})
    cases.push_back({"data ending early", CutShort(valid, missing), kSaveDataStart, kSaveOutOfRange});
  {
    SavedMonsters staged;
    SaveReader in(valid.Image);
    ASSERT_NO_THROW(ReadMonstersSection(in, staged));
    Monster atCorner = Scribbled(4);
    atCorner.LevelX = atCorner.LevelY = 0;
    atCorner.OldState.clear();
    atCorner.TileUnder = 0;
    const WrittenSection corner = ForgedMonsters(1, {atCorner});
    SaveReader in2(corner.Image);
    ASSERT_NO_THROW(ReadMonstersSection(in2, staged)) << "(0,0), no old state and tile 0 are sound";
  }

  // Populate runs before the cases so a refused read can be compared against a full list.
  Populate();
  const std::vector<Monster> before = Level.MonsterList;
  for (const Case& c : cases) {
    SavedMonsters staged;
    SaveReader in(c.image, c.start);
    EXPECT_EQ(SaveErrorNumber([&] { ReadMonstersSection(in, staged); }), c.error) << c.name;
    EXPECT_EQ(Level.MonsterList, before) << c.name;
    EXPECT_EQ(Level.MonstCount, 34) << c.name;
  }
}

}  // namespace
}  // namespace vx
