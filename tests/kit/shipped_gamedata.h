// Test support: the shipped "media/Liste.xml", parsed once per test run and
// installed by copy, so a test that needs real monsters, items and tiles
// costs no file read. Include from tests only (it reports through GoogleTest).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/gamedata.h"
#include "core/gamedata_reader.h"

namespace vx {

inline const GameDataTables& ShippedGameData() {
  static const GameDataTables tables = [] {
    GameDataLoad r = ParseGameDataFile(std::string(VEXHOLM_SOURCE_DIR) + "/media/Liste.xml");
    if (!r.Ok()) {
      ADD_FAILURE() << "media/Liste.xml: " << r.BoxText();
      return GameDataTables{};
    }
    return *r.Tables;
  }();
  return tables;
}

// Replaces the loaded tables with the shipped ones (ResetAll clears them).
inline void UseShippedGameData() { InstallGameData(ShippedGameData()); }

}  // namespace vx
