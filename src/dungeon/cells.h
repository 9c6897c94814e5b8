// Small helpers for the map squares the generator reads and writes most.
#pragma once

#include <string>
#include <string_view>

#include "dungeon/level.h"

namespace vx {

// Cell kinds are short fixed words: comparing the length first keeps the
// generator's inner loops cheap.
inline bool KindIs(const std::string& kind, std::string_view word) { return std::string_view(kind) == word; }
inline bool IsFloorCell(const MapCell& c) { return KindIs(c.CellKind, "Floor"); }
inline bool IsWallCell(const MapCell& c) { return KindIs(c.CellKind, "Wall"); }
inline void SetKind(MapCell& c, std::string_view word) {
  if (!KindIs(c.CellKind, word)) c.CellKind.assign(word.data(), word.size());
}

}  // namespace vx
