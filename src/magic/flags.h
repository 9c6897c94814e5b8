// Flags of the monster-spell, detection and remove-curse code.
#pragma once

#include <string>

namespace vx {

// Wiped with the game.
struct MagicFlags {
  bool MonsterSpellCast = false;
  bool MonsterCasting = false;
  // The breath being breathed: "Lightning", "Gas", "Acid", "Frost" or "Fire".
  std::string BreathElement;
  bool MonsterSpellTurn = false;
  bool DetectInvisibleMode = false;
  bool MonstersDetected = false;
  // The pack screen's Remove Curse choice came from the spell: no scroll is
  // used up and none crumbles.
  bool RemoveCurseBySpell = false;
};
extern MagicFlags MagicFx;

}  // namespace vx
