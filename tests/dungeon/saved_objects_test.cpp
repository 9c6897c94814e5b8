// The level's objects in a saved game: elements 0 to the last come back with
// every field but SenseRadius, the next object goes after them, and a section
// a checked load refuses leaves the list as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/save_fields.h"
#include "dungeon/level.h"
#include "dungeon/saved_objects.h"
#include "game_test.h"
#include "kit/scribbled_object.h"
#include "kit/section_image.h"
#include "kit/shipped_gamedata.h"

namespace vx {
namespace {

class SavedObjectsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseShippedGameData();
  }
  // Elements 0 to 5, element 0 included, one of them taken (at (0,0)).
  static void Populate() {
    Level.LevelObjectList.clear();
    for (int i = 0; i <= 5; ++i) Level.LevelObjectList.push_back(ScribbledObject(i));
    Level.LevelObjectList[3].LevelX = Level.LevelObjectList[3].LevelY = 0;
    Level.NextObjectIndex = 4;  // behind the list: the load puts it right
  }
  // A different three-element list, so the test shows the commit replaces it entirely.
  static void OtherVillage() {
    Level.LevelObjectList.assign(3, LevelObject{});
    Level.LevelObjectList[1] = ScribbledObject(40);
    Level.LevelObjectList[2] = ScribbledObject(41);
    Level.NextObjectIndex = 3;
  }
};

// Writing leaves the list and index as they were. The commit replaces the other list with six
// elements and sets NextObjectIndex to 6, past the last one, and saving again gives the same
// bytes.
TEST_F(SavedObjectsTest, ElementsZeroToTheLastComeBackWithEveryFieldButTheSenseRadius) {
  Populate();
  const std::vector<LevelObject> saved = Level.LevelObjectList;
  const WrittenSection s = WriteSectionImage(WriteObjectsSection);
  EXPECT_EQ(Level.LevelObjectList, saved) << "writing changes nothing";
  EXPECT_EQ(Level.NextObjectIndex, 4);

  OtherVillage();
  SavedObjects staged;
  SaveReader in(s.Image);
  ReadObjectsSection(in, staged);
  EXPECT_EQ(in.Pos(), s.End);
  CommitObjectsSection(staged);
  ASSERT_EQ(Level.LevelObjectList.size(), 6u);
  for (size_t i = 0; i <= 5; ++i) EXPECT_EQ(Level.LevelObjectList[i], LoadedObject(saved[i])) << "element " << i;
  EXPECT_EQ(Level.NextObjectIndex, 6);
  EXPECT_EQ(WriteSectionImage(WriteObjectsSection).Image, s.Image) << "saved again, the same bytes";
}

// The count written is the highest index, 0, so the section holds 2 bytes of count and one 96-byte
// record.
TEST_F(SavedObjectsTest, AListOfElementZeroAloneIsTheCountZeroAndOneRecordOf96Bytes) {
  Level.LevelObjectList.assign(1, LevelObject{});
  Level.LevelObjectList[0].Cursed = true;
  Level.LevelObjectList[0].Weight = -2;
  const WrittenSection s = WriteSectionImage(WriteObjectsSection);
  ASSERT_EQ(s.Size(), 2u + 96);
  const uint8_t* d = &s.Image[kSaveDataStart];
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[1], 0);
  // Three empty texts, three numbers, Passable, three numbers, TrapName, three
  // numbers, SpareText, Charges: Cursed is byte 26 of the record.
  EXPECT_EQ(d[2 + 26], 255);
  // Then CurseKind, SpareNumber, Value, Type, DamRoll, DamSides: the 4-byte
  // Weight from byte 37, low byte first.
  EXPECT_EQ(d[2 + 37], 0xFE);
  // Weight -2 is FE FF FF FF, so its first byte is FE and its fourth FF.
  EXPECT_EQ(d[2 + 40], 0xFF);
  EXPECT_EQ(d[2 + 41], 0) << "AC";

  OtherVillage();
  SavedObjects staged;
  SaveReader in(s.Image);
  ReadObjectsSection(in, staged);
  CommitObjectsSection(staged);
  ASSERT_EQ(Level.LevelObjectList.size(), 1u);
  EXPECT_TRUE(Level.LevelObjectList[0].Cursed);
  // The next index goes right after the one loaded element.
  EXPECT_EQ(Level.NextObjectIndex, 1);
}

// Writes a raw highest index followed by any records given, so the count and the records may
// disagree on purpose.
WrittenSection ForgedObjects(int last, const std::vector<LevelObject>& os) {
  return WriteSectionImage([&](SaveWriter& out) {
    out.Int16(last);
    for (const LevelObject& o : os) WriteObjectRecord(out, o);
  });
}

// Each forged section is only read into a staging object; the test checks its error number and
// that the level list and index from Populate stay as they were.
TEST_F(SavedObjectsTest, AHostileSectionIsRefusedAndTheListIsUntouched) {
  auto with = [](const std::function<void(LevelObject&)>& change) {
    LevelObject o = ScribbledObject(3);
    change(o);
    return ForgedObjects(1, {LevelObject{}, o}).Image;
  };
  std::vector<uint8_t> nearEnd(kSaveFileSize, 0);
  // With the low count byte at 1, two 96-byte records would need 192 bytes, but only 148 remain
  // after the count.
  nearEnd[kSaveFileSize - 150] = 1;  // elements 0 and 1 need at least 192 bytes
  struct Case {
    const char* name;
    std::vector<uint8_t> image;
    std::size_t start;
    int error;
  };
  std::vector<Case> cases = {
      {"a negative highest index", ForgedObjects(-1, {}).Image, kSaveDataStart, kSaveOutOfRange},
      {"a highest index of 32,767", ForgedObjects(32767, {}).Image, kSaveDataStart, kSaveOutOfRange},
      {"more objects than bytes left", ForgedObjects(700, {}).Image, kSaveDataStart, kSaveOutOfRange},
      {"more objects than bytes left near the end", nearEnd, kSaveFileSize - 150, kSaveOutOfRange},
      {"a column past the map", with([](LevelObject& o) { o.LevelX = kMapWidth + 1; }), kSaveDataStart,
       kSaveBadData},
      {"a negative row", with([](LevelObject& o) { o.LevelY = -1; }), kSaveDataStart, kSaveBadData},
      {"row 0 on a column", with([](LevelObject& o) { o.LevelY = 0; }), kSaveDataStart, kSaveBadData},
      {"a tile past the table", with([](LevelObject& o) { o.TileID = static_cast<int16_t>(TileCount() + 1); }),
       kSaveDataStart, kSaveBadData},
      {"a negative tile under", with([](LevelObject& o) { o.TileUnder = -3; }), kSaveDataStart, kSaveBadData},
      {"passable \"Maybe\"", with([](LevelObject& o) { o.Passable = "Maybe"; }), kSaveDataStart, kSaveBadData},
      {"passable \"yes\"", with([](LevelObject& o) { o.Passable = "yes"; }), kSaveDataStart, kSaveBadData},
      {"a named object without passable", with([](LevelObject& o) { o.Passable.clear(); }), kSaveDataStart,
       kSaveBadData},
      {"an unknown trap state", with([](LevelObject& o) { o.TrapState = "Armed"; }), kSaveDataStart, kSaveBadData},
  };
  // A three-element section that reads cleanly. Cutting 1 byte, 100 bytes, or all but 5 bytes from
  // it must each give an out-of-range error.
  const WrittenSection valid = ForgedObjects(2, {LevelObject{}, ScribbledObject(1), ScribbledObject(2)});
  for (std::size_t missing : {std::size_t{1}, std::size_t{100}, valid.Size() - 5})
    cases.push_back({"data ending early", CutShort(valid, missing), kSaveDataStart, kSaveOutOfRange});
  {
    SavedObjects staged;
    SaveReader in(valid.Image);
    ASSERT_NO_THROW(ReadObjectsSection(in, staged)) << "an empty element 0 and objects on the map are sound";
  }

  Populate();
  const std::vector<LevelObject> before = Level.LevelObjectList;
  for (const Case& c : cases) {
    SavedObjects staged;
    SaveReader in(c.image, c.start);
    EXPECT_EQ(SaveErrorNumber([&] { ReadObjectsSection(in, staged); }), c.error) << c.name;
    EXPECT_EQ(Level.LevelObjectList, before) << c.name;
    EXPECT_EQ(Level.NextObjectIndex, 4) << c.name;
  }
}

}  // namespace
}  // namespace vx
