#include "dungeon/saved_objects.h"

#include "core/save_fields.h"
#include "monsters/square_index.h"

namespace vx {

void WriteObjectRecord(SaveWriter& out, const LevelObject& o) {
  FieldWriter w{out};
  ObjectFields(w, o);
}

void ReadObjectRecord(SaveReader& in, LevelObject& o, const std::string& where) {
  FieldReader r{in};
  ObjectFields(r, o);
  if (!(o.LevelX == 0 && o.LevelY == 0) && !LevelMapGrid::IsOnMap(o.LevelX, o.LevelY))
    SaveReader::Fail(where + " position " + std::to_string(o.LevelX) + "," + std::to_string(o.LevelY));
  if (!IsTileOrNone(o.TileID) || !IsTileOrNone(o.TileUnder)) SaveReader::Fail(where + " tile");
  // Element 0 and spent rows carry no kind and may keep no Passable word.
  if (!IsYesNo(o.Passable) && !(o.Name.empty() && o.Passable.empty()))
    SaveReader::Fail(where + " passable \"" + o.Passable + "\"");
  if (!o.TrapState.empty() && o.TrapState != "Primed" && o.TrapState != "Disarmed")
    SaveReader::Fail(where + " trap state \"" + o.TrapState + "\"");
}

void WriteObjectsSection(SaveWriter& out) {
  const auto& list = Level.LevelObjectList;
  // The list always has element 0; a missing one is saved as an empty one.
  const long long last = list.empty() ? 0 : static_cast<long long>(list.size()) - 1;
  out.Int16(last);
  if (list.empty()) return WriteObjectRecord(out, LevelObject{});
  for (const LevelObject& o : list) WriteObjectRecord(out, o);
}

void ReadObjectsSection(SaveReader& in, SavedObjects& staged) {
  const int last = in.Int16();
  // Element 0 is always saved, so the highest index is never below 0.
  if (last < 0) FailOutOfRange("object count " + std::to_string(last));
  CheckCount(last + 1LL, kMostSavedObjectIndex + 1LL, kSavedObjectMinBytes, in, "object count");
  staged.Objects.assign(static_cast<std::size_t>(last) + 1, LevelObject{});
  for (int i = 0; i <= last; ++i)
    ReadObjectRecord(in, staged.Objects[static_cast<std::size_t>(i)], "object " + std::to_string(i));
}

void CommitObjectsSection(const SavedObjects& staged) {
  Level.LevelObjectList = staged.Objects;
  if (Level.LevelObjectList.empty()) Level.LevelObjectList.resize(1);
  Level.NextObjectIndex = static_cast<int16_t>(Level.LevelObjectList.size());
  MarkSquareIndexStale();
}

}  // namespace vx
