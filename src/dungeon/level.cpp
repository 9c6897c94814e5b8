/*
 * Converts cell kinds to and from their words and holds the current level.
 */
#include "dungeon/level.h"

#include <ostream>

namespace vx {

std::string_view CellKindText(CellKindCode kind) {
  switch (kind) {
    case CellKindCode::Wall: return "Wall";
    case CellKindCode::Floor: return "Floor";
    case CellKindCode::Stairs: return "Stairs";
    case CellKindCode::Door: return "Door";
  }
  return "";
}

// On false, kind is left as it was.
bool CellKindOf(std::string_view word, CellKindCode& kind) {
  for (CellKindCode k : {CellKindCode::Wall, CellKindCode::Floor, CellKindCode::Stairs, CellKindCode::Door}) {
    if (CellKindText(k) == word) {
      kind = k;
      return true;
    }
  }
  return false;
}

std::ostream& operator<<(std::ostream& out, CellKindCode kind) { return out << CellKindText(kind); }

LevelState Level;

bool ObjectAtXY(long long x, long long y) {
  const auto& list = Level.LevelObjectList;
  // Starts at 1, since slot 0 of the list never holds an object.
  for (size_t i = 1; i < list.size(); ++i)
    if (list[i].LevelX == x && list[i].LevelY == y) return true;
  return false;
}

}  // namespace vx
