// Rising a level, with the hit points, mana and spell picks it brings, and
// the learn command.
#pragma once

namespace vx {

// The rise to the next level after a kill passed its threshold: points past
// the following threshold are cut back to the new level's, the sparkle, the
// new maxima, the labels and bars, then CheckNewSpells. Nothing at level 40,
// the last of the tables.
void GainLevel();
// The same rise without its show (the messages, the sparkle and its wait):
// for a character prepared before its first level is built.
void GainLevelQuietly();
// MaxHitPoints / MaxManaPoints grow by the level (2 or less) or the level - 1.
void RaiseMaxHP();
void RaiseMaxMana();
// The spell picks the new level gives; spells forgotten with a lost level
// come back first. Stops at the 16th spell.
void CheckNewSpells();
// True when any spell of SpellTable is forgotten.
bool HasForgottenSpell();
// Key L: opens the spell screen to learn a spell, or says why not.
void LearnNewSpell();
// SpellsAllowed = ExpLevel, or 0 when MaxINT is below 7.
void UpdateSpellsAllowed();

}  // namespace vx
