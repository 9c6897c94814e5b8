// Flags of the monster-spell, detection and remove-curse code.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Wiped with the game.
struct MagicFlags {
  // A monster's spell took effect or was resisted: the player's run stops.
  bool MonsterSpellCast = false;
  // A monster's spell turn is under way: a summons brings one monster.
  bool MonsterCasting = false;
  // The last spell turn's 1-in-N draw succeeded: the monster does not move.
  bool MonsterSpellRolled = false;
  // The code of the last successful draw.
  std::string CurMonstSpell;
  // The dice of the last magic bolt.
  int16_t MonstSpellDice = 0, MonstSpellSides = 0;
  // The breath being breathed: "Lightning", "Gas", "Acid", "Frost" or "Fire".
  std::string BreathElement;
  // The direction word from the current monster toward the player.
  std::string MonstFireDir;
  bool DetectInvisibleMode = false;
  bool MonstersDetected = false;
  // The pack screen's Remove Curse choice came from the spell: no scroll is
  // used up and none crumbles.
  bool RemoveCurseBySpell = false;
};
extern MagicFlags MagicFx;

}  // namespace vx
