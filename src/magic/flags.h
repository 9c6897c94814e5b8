// Flags of the monster-spell and detection code.
#pragma once

namespace vx {

// Wiped with the game.
struct MagicFlags {
  bool MonsterSpellCast = false;
  bool MonsterCasting = false;
  bool MonsterSpellTurn = false;
  bool DetectInvisibleMode = false;
  bool MonstersDetected = false;
};
extern MagicFlags MagicFx;

}  // namespace vx
