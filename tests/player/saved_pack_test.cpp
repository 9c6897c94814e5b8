// The pack in a saved game: every slot field, the worn items' keys, the turn,
// the briefing flag and the known kinds come back; a section a checked load
// refuses leaves the running game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/save_fields.h"
#include "core/state.h"
#include "game_test.h"
#include "kit/section_image.h"
#include "kit/shipped_gamedata.h"
#include "player/equipment.h"
#include "player/new_character.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/saved_pack.h"
#include "player/screens.h"
#include "treasure/treasure.h"

namespace vx {
namespace {

// Every field away from its default, `s` telling items apart; one-byte
// fields stay within 0..255 and the 16-bit ones go negative.
InvItem Scribbled(int s, const std::string& name, const std::string& key) {
  InvItem it;
  const auto n = static_cast<int16_t>(s);
  it.Name = name;
  it.FullName = name + " (+" + std::to_string(s) + ")";
  it.Type = "Kind" + std::to_string(s);
  it.DamRoll = static_cast<int16_t>(1 + n);
  it.DamSides = static_cast<int16_t>(200 + n);
  it.PTH = static_cast<int16_t>(-3 - n);
  it.PTD = static_cast<int16_t>(4 + n);
  it.PAC = static_cast<int16_t>(-300 - n);
  it.AC = static_cast<int16_t>(255 - n);
  it.SpareText = "spare " + std::to_string(s);
  it.Charges = static_cast<int16_t>(7 + n);
  it.SustainAll = it.SeeInv = it.SlayUndead = it.SlayEvil = it.SlayAnimal = it.SlayDragon = true;
  it.FrostBrand = it.FlameTongue = it.ResistCold = it.ResistAcid = it.ResistFire = it.ResistLightning = true;
  it.Stealthy = it.FeatherFall = it.FreeAction = it.Regeneration = true;
  it.SenseRadius = static_cast<int16_t>(8 + n);
  it.SpareBonus = static_cast<int16_t>(9 + n);
  it.ModSTR = static_cast<int16_t>(-2 - n);
  it.ModINT = static_cast<int16_t>(10 + n);
  it.ModWIS = static_cast<int16_t>(-11 - n);
  it.ModCON = static_cast<int16_t>(12 + n);
  it.ModDEX = static_cast<int16_t>(-13 - n);
  it.ModCHA = static_cast<int16_t>(14 + n);
  it.StealthBonus = static_cast<int16_t>(-15 - n);
  it.SearchBonus = static_cast<int16_t>(16 + n);
  it.SustainSTR = it.SustainCON = it.SustainWIS = it.SustainDEX = it.SustainCHA = it.SustainINT = true;
  it.ImmuneFire = it.ImmuneAcid = it.ImmuneCold = it.DespairFlag = it.Aggravation = it.BlindCurse = true;
  it.SpeedBonus = static_cast<int16_t>(17 + n);
  it.Weight = 1000 * (s + 1);
  it.Cursed = true;
  it.CurseKind = "Curse" + std::to_string(s);
  it.SpareNumber = static_cast<int16_t>(18 + n);
  it.SpareFlag = true;
  it.Quantity = 1;
  it.Used = false;
  it.Identified = true;
  it.Passable = s % 2 ? "Yes" : "No";
  it.Level = static_cast<int16_t>(19 + n);
  it.Value = static_cast<int16_t>(-20 - n);
  it.ItemKey = key;
  return it;
}

// What of the game the section restores or rebuilds.
struct PackSnapshot {
  std::vector<InvItem> Slots;
  std::vector<EquipSlot> Worn;
  std::vector<std::vector<std::string>> Rows;  // text, icon, key
  int32_t Turn = 0;
  bool BriefingShown = false;
  std::vector<bool> MagicKnown, MonsterKnown;
  int32_t MaxWeight = 0, CarriedWeight = 0;
  bool PackFull = false;
  std::string CurWeight;
  bool operator==(const PackSnapshot&) const = default;
};

PackSnapshot TakeSnapshot() {
  PackSnapshot s;
  for (const InvItem& it : Inventory) s.Slots.push_back(it);
  for (char letter : std::string("ABCDEFGHIJK")) s.Worn.push_back(*EquipByLetter(letter));
  for (const ListRow& r : CurInv.Rows) s.Rows.push_back({r.Text, r.Icon, r.SubItem(kKeySubItem)});
  s.Turn = World.Turn;
  s.BriefingShown = RunCells.BriefingShown;
  for (int i = 1; i <= kMagicSlots; ++i) s.MagicKnown.push_back(MagicTres[i].Known);
  for (int i = 1; i <= kMaxMonsterTypes; ++i) s.MonsterKnown.push_back(MonsterTypes[i].Known);
  s.MaxWeight = Player.MaxWeight;
  s.CarriedWeight = Player.CarriedWeight;
  s.PackFull = PackFull;
  s.CurWeight = Pack.CurWeight;
  return s;
}

class SavedPackTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
    ItemIcons.Keys = {"What?", "StoneSlab", "Dagger", "Potion", "Ring", "Iron Helm"};
    PlayerScreens.DrawOnSilhouette = [this](const std::string& key, int, int) { drawn.push_back(key); };
    Player.STR = 18;
  }

  // Slots 2, 5, 9, 13 and 22: a wielded dagger, a cursed worn ring, a potion,
  // an item without a picture and a worn helm of full 32-bit weight.
  void FillPack() {
    ClearInventory();
    Inventory[2] = Scribbled(2, "Dagger", "1001");
    Inventory[2].Cursed = false;
    Inventory[2].Used = true;
    Inventory[5] = Scribbled(5, "Ring of Teleportation", "1002");
    Inventory[5].CurseKind = "Teleportation";
    Inventory[5].Used = true;
    Inventory[9] = Scribbled(9, "Potion of Healing", "1003");
    Inventory[13] = Scribbled(13, "Strange Orb", "1004");
    Inventory[22] = Scribbled(22, "Iron Helm", "1005");
    Inventory[22].Used = true;
    Inventory[22].Weight = 2000000000;
    EquipWeapon.ItemKey = "1001";
    EquipRing1.ItemKey = "1002";
    EquipHelm.ItemKey = "1005";
    World.Turn = 12345678;
    RunCells.BriefingShown = true;
    for (int i = 1; i <= kMagicSlots; i += 3) MagicTres[i].Known = true;
    MagicTres[196].Known = true;
    for (int i = 2; i <= kMaxMonsterTypes; i += 5) MonsterTypes[i].Known = true;
  }

  // A different game for the load to land on: one cursed item in slot 1,
  // worn boots, another turn and other known kinds.
  void OtherGame() {
    ClearInventory();
    Inventory[1] = Scribbled(40, "Old Thing", "9999");
    Inventory[1].CurseKind = "Blindness";
    ListRow& row = CurInv.Add();
    row.Text = "Old Thing";
    row.SubItem(kKeySubItem) = "9999";
    EquipBoots.Name = "Old Boots";
    EquipBoots.ItemKey = "8888";
    World.Turn = 5;
    RunCells.BriefingShown = false;
    for (int i = 1; i <= kMagicSlots; ++i) MagicTres[i].Known = i % 2 == 0;
    for (int i = 1; i <= kMaxMonsterTypes; ++i) MonsterTypes[i].Known = i % 2 == 1;
    Player.MaxWeight = 3;
    Player.CarriedWeight = 4;
    Pack.CurWeight = "4 / 3 ";
  }

  std::vector<std::string> drawn;
};

TEST_F(SavedPackTest, ARoundTripBringsBackEverySlotFieldTheWornItemsAndTheKnownKinds) {
  FillPack();
  const PackSnapshot saved = TakeSnapshot();
  const WrittenSection s = WriteSectionImage(WritePackSection);
  EXPECT_EQ(TakeSnapshot(), saved) << "writing changes nothing";

  OtherGame();
  SavedPack staged;
  SaveReader in(s.Image);
  ReadPackSection(in, staged);
  EXPECT_EQ(in.Pos(), s.End) << "the reader takes exactly the bytes the writer wrote";
  drawn.clear();
  CommitPackSection(staged);

  // The items close up into slots 1 to 5 in their old order, every field kept.
  const int from[] = {2, 5, 9, 13, 22};
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(Inventory[i], saved.Slots[static_cast<size_t>(from[i - 1] - 1)]) << "slot " << i;
  for (int i = 6; i <= kPackSlots; ++i) EXPECT_EQ(Inventory[i], InvItem{}) << "slot " << i;

  // The worn slots are filled from the pack through their keys.
  EXPECT_EQ(EquipWeapon.Name, "Dagger");
  EXPECT_EQ(EquipWeapon.ItemKey, "1001");
  EXPECT_FALSE(EquipWeapon.Cursed);
  EXPECT_EQ(EquipRing1.Name, "Ring of Teleportation");
  EXPECT_TRUE(EquipRing1.Cursed);
  EXPECT_EQ(EquipRing1.PTH, -8);
  EXPECT_EQ(EquipHelm.Name, "Iron Helm");
  EXPECT_EQ(EquipHelm.Weight, 2000000000);
  EXPECT_EQ(EquipBoots, EquipSlot{}) << "the boots worn before the load are gone";
  for (char letter : std::string("BCEGHIK")) EXPECT_EQ(*EquipByLetter(letter), EquipSlot{}) << letter;
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Iron Helm"), drawn.end());

  // Only the items not worn are listed, each tied to its slot by its key;
  // the one without a picture shows "What?".
  const std::vector<std::vector<std::string>> rows = {{"Potion of Healing", "Potion", "1003"},
                                                      {"Strange Orb", "What?", "1004"}};
  EXPECT_EQ(TakeSnapshot().Rows, rows);
  EXPECT_EQ(CurInv.Row(1)->SmallIcon, "Potion");

  EXPECT_EQ(World.Turn, 12345678);
  EXPECT_TRUE(RunCells.BriefingShown);
  EXPECT_EQ(TakeSnapshot().MagicKnown, saved.MagicKnown);
  EXPECT_EQ(TakeSnapshot().MonsterKnown, saved.MonsterKnown);
  // Capacity from STR 18; the load is 3,000 + 6,000 + 10,000 + 14,000 +
  // 2,000,000,000 over 1,000.
  EXPECT_EQ(Player.MaxWeight, 45);
  EXPECT_EQ(Player.CarriedWeight, 2000033);
  EXPECT_EQ(Pack.CurWeight, "2000033 / 45 ");
  EXPECT_FALSE(PackFull);

  // Saved again, the loaded game gives the same bytes: the slot numbers the
  // items lost were never in the file.
  EXPECT_EQ(WriteSectionImage(WritePackSection).Image, s.Image);
}

TEST_F(SavedPackTest, ANewCharactersPackComesBackAsTheGameMadeIt) {
  ItemIcons.Keys.push_back("Beginner's Magik");
  InitNewPlayer("Ayla", StatRoll{10, 15, 12, 11, 13, 9});
  UpdateMaxWeight();
  CalcPackWeight();
  const PackSnapshot made = TakeSnapshot();
  ASSERT_EQ(made.Rows.size(), 1u);
  const WrittenSection s = WriteSectionImage(WritePackSection);
  OtherGame();
  SavedPack staged;
  SaveReader in(s.Image);
  ReadPackSection(in, staged);
  CommitPackSection(staged);
  PackSnapshot loaded = TakeSnapshot();
  // A worn slot is rebuilt from its pack item: what the new character's
  // dagger slot was never given (its weight) now comes from the item.
  for (size_t k = 0; k < loaded.Worn.size(); ++k) {
    const EquipSlot& was = made.Worn[k];
    EquipSlot& now = loaded.Worn[k];
    EXPECT_EQ(std::tie(now.Name, now.ItemKey, now.Type, now.DamRoll, now.DamSides, now.Cursed),
              std::tie(was.Name, was.ItemKey, was.Type, was.DamRoll, was.DamSides, was.Cursed))
        << "worn slot " << k;
    now = was;
  }
  EXPECT_EQ(loaded.Slots, made.Slots);
  EXPECT_EQ(loaded.Rows, made.Rows);
  EXPECT_EQ(loaded, made);
}

TEST_F(SavedPackTest, AFullPackIsFullAfterTheLoadAndAPackOfWornItemsListsNothing) {
  ClearInventory();
  for (int i = 1; i <= kPackSlots; ++i) Inventory[i] = Scribbled(i, "Dagger", std::to_string(500 + i));
  const WrittenSection full = WriteSectionImage(WritePackSection);
  OtherGame();
  SavedPack staged;
  SaveReader in(full.Image);
  ReadPackSection(in, staged);
  CommitPackSection(staged);
  EXPECT_TRUE(PackFull);
  EXPECT_EQ(CurInv.Count(), kPackSlots);
  EXPECT_EQ(CurInv.Columns[1].Width, 48) << "the GP column narrows for 15 rows and more";

  ClearInventory();
  Inventory[3] = Scribbled(3, "Dagger", "77");
  Inventory[3].Used = true;
  EquipSecondWeapon.ItemKey = "77";
  const WrittenSection worn = WriteSectionImage(WritePackSection);
  OtherGame();
  SaveReader in2(worn.Image);
  ReadPackSection(in2, staged);
  CommitPackSection(staged);
  EXPECT_EQ(CurInv.Count(), 0);
  EXPECT_EQ(EquipSecondWeapon.Name, "Dagger");
  EXPECT_EQ(Inventory[1].ItemKey, "77");
}

TEST_F(SavedPackTest, TheSectionKeepsItsByteLayout) {
  // An empty pack: the count 0, eleven empty keys, the turn, the flag, then
  // 196 and 187 known flags.
  ClearInventory();
  World.Turn = 0x01020304;
  RunCells.BriefingShown = true;
  MagicTres[1].Known = true;
  MonsterTypes[187].Known = true;
  const WrittenSection empty = WriteSectionImage(WritePackSection);
  ASSERT_EQ(empty.Size(), 1u + 11 + 4 + 1 + 196 + 187);
  const uint8_t* d = &empty.Image[kSaveDataStart];
  for (int i = 0; i < 12; ++i) EXPECT_EQ(d[i], 0) << i;
  EXPECT_EQ(d[12], 4);
  EXPECT_EQ(d[15], 1);
  EXPECT_EQ(d[16], 255);
  EXPECT_EQ(d[17], 255) << "MagicTres 1";
  EXPECT_EQ(d[18], 0);
  EXPECT_EQ(d[17 + 196 + 186], 255) << "MonsterTypes 187";

  // One item: 77 bytes plus the characters of its seven texts, then its key
  // among the worn ones in the weapon's place, first.
  Inventory[4] = Scribbled(1, "Dagger", "42");
  Inventory[4].Used = true;
  EquipWeapon.ItemKey = "42";
  const InvItem& it = Inventory[4];
  const std::size_t texts = it.Name.size() + it.FullName.size() + it.Type.size() + it.SpareText.size() +
                            it.CurseKind.size() + it.Passable.size() + it.ItemKey.size();
  const WrittenSection one = WriteSectionImage(WritePackSection);
  EXPECT_EQ(one.Size(), empty.Size() + 77 + texts + 2);
  const uint8_t* k = &one.Image[kSaveDataStart + 1 + 77 + texts];
  EXPECT_EQ(k[0], 2);
  EXPECT_EQ(k[1], '4');
  EXPECT_EQ(k[2], '2');
  EXPECT_EQ(k[3], 0) << "the ready weapon's key comes second and is empty";
}

TEST_F(SavedPackTest, AOneByteFieldOutsideItsRangeFailsTheSaveWithOverflow) {
  const std::vector<std::pair<const char*, std::function<void(InvItem&)>>> cases = {
      {"AC -1", [](InvItem& it) { it.AC = -1; }},
      {"Quantity 256", [](InvItem& it) { it.Quantity = 256; }},
      {"SpeedBonus -1", [](InvItem& it) { it.SpeedBonus = -1; }},
      {"a text of 256 characters", [](InvItem& it) { it.CurseKind = std::string(256, 'x'); }},
  };
  for (const auto& [name, spoil] : cases) {
    ClearInventory();
    Inventory[1] = Scribbled(1, "Dagger", "1");
    spoil(Inventory[1]);
    EXPECT_EQ(SaveErrorNumber([] { WriteSectionImage(WritePackSection); }), kSaveOverflow) << name;
  }
  ClearInventory();
  Inventory[1] = Scribbled(1, "Dagger", "1");
  Inventory[1].CurseKind = std::string(255, 'x');
  EXPECT_EQ(SaveErrorNumber([] { WriteSectionImage(WritePackSection); }), 0) << "255 characters fit";
}

// A section as a hostile file could hold it: the count, the slot records and
// the eleven keys as given, then a valid tail.
WrittenSection ForgedPack(int count, const std::vector<InvItem>& items, const std::vector<std::string>& keys) {
  return WriteSectionImage([&](SaveWriter& out) {
    FieldWriter w{out};
    out.OneByte(count);
    for (const InvItem& it : items) InvItemFields(w, it);
    for (int k = 0; k < kWornSlots; ++k) out.Text(k < static_cast<int>(keys.size()) ? keys[k] : "");
    out.Int32(1);
    out.Flag(false);
    for (int i = 0; i < kMagicSlots + kMaxMonsterTypes; ++i) out.Flag(true);
  });
}

// An image whose count byte stands `left` bytes before its end.
std::vector<uint8_t> NearTheEnd(std::size_t left, uint8_t count) {
  std::vector<uint8_t> image(kSaveFileSize, 0);
  image[kSaveFileSize - left] = count;
  return image;
}

TEST_F(SavedPackTest, AHostileSectionIsRefusedAndTheGameIsUntouched) {
  const InvItem a = Scribbled(1, "Dagger", "11");
  const InvItem b = Scribbled(2, "Potion of Healing", "22");
  auto with = [](InvItem it, const std::function<void(InvItem&)>& change) {
    change(it);
    return it;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> image;
    std::size_t start = kSaveDataStart;
    int error;
  };
  std::vector<Case> cases = {
      {"a count of 23 slots", ForgedPack(23, std::vector<InvItem>(23, a), {}).Image, kSaveDataStart,
       kSaveOutOfRange},
      {"a count of 255", ForgedPack(255, {a}, {}).Image, kSaveDataStart, kSaveOutOfRange},
      {"more slots than bytes left", NearTheEnd(150, 2), kSaveFileSize - 150, kSaveOutOfRange},
      {"a slot without a name", ForgedPack(2, {a, with(b, [](InvItem& i) { i.Name.clear(); })}, {}).Image,
       kSaveDataStart, kSaveBadData},
      {"passable \"Maybe\"", ForgedPack(1, {with(a, [](InvItem& i) { i.Passable = "Maybe"; })}, {}).Image,
       kSaveDataStart, kSaveBadData},
      {"passable \"\"", ForgedPack(1, {with(a, [](InvItem& i) { i.Passable.clear(); })}, {}).Image,
       kSaveDataStart, kSaveBadData},
      {"an empty pack key", ForgedPack(1, {with(a, [](InvItem& i) { i.ItemKey.clear(); })}, {}).Image,
       kSaveDataStart, kSaveBadData},
      {"a pack key twice", ForgedPack(2, {a, with(b, [](InvItem& i) { i.ItemKey = "11"; })}, {}).Image,
       kSaveDataStart, kSaveBadData},
      {"a worn key naming no item", ForgedPack(2, {a, b}, {"11", "", "33"}).Image, kSaveDataStart,
       kSaveOutOfRange},
      {"a worn key naming a slot past the count", ForgedPack(1, {a}, {"", "22"}).Image, kSaveDataStart,
       kSaveOutOfRange},
      {"a worn key with an empty pack", ForgedPack(0, {}, {"", "", "", "", "", "", "", "", "", "", "11"}).Image,
       kSaveDataStart, kSaveOutOfRange},
      {"two worn slots naming one item", ForgedPack(2, {a, b}, {"11", "11"}).Image, kSaveDataStart,
       kSaveOutOfRange},
  };
  // The same valid section cut short inside a slot, the keys and the flags.
  const WrittenSection valid = ForgedPack(2, {a, b}, {"22", "11"});
  for (std::size_t missing : {valid.Size() - 30, std::size_t{390}, std::size_t{1}})
    cases.push_back({"data ending early", CutShort(valid, missing), kSaveDataStart, kSaveOutOfRange});

  {
    SavedPack staged;
    SaveReader in(valid.Image);
    ASSERT_NO_THROW(ReadPackSection(in, staged)) << "the valid section reads";
  }
  OtherGame();
  const PackSnapshot before = TakeSnapshot();
  for (const Case& c : cases) {
    SavedPack staged;
    SaveReader in(c.image, c.start);
    EXPECT_EQ(SaveErrorNumber([&] { ReadPackSection(in, staged); }), c.error) << c.name;
    EXPECT_EQ(TakeSnapshot(), before) << c.name;
  }
}

}  // namespace
}  // namespace vx
