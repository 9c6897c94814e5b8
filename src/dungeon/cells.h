// Small helpers for the map squares the generator reads and writes most.
#pragma once

#include "dungeon/level.h"

namespace vx {

inline bool IsFloorCell(const MapCell& c) { return c.CellKind == CellKindCode::Floor; }
inline bool IsWallCell(const MapCell& c) { return c.CellKind == CellKindCode::Wall; }
inline void SetKind(MapCell& c, CellKindCode kind) { c.CellKind = kind; }

}  // namespace vx
