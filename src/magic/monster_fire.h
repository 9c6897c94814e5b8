// A monster's ranged magic: the straight line of fire along the player's
// column, row or exact diagonal of the view, the bolt it flies along it and
// the breath that bursts on the player. All act for monster CurMonstPoint.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The farthest a monster's line of fire is walked.
constexpr int16_t kMonsterFireRange = 20;

// True when the current monster, in the view, stands on the player's view
// column, row or exact diagonal and nothing stands between: sets
// MagicFx.MonstFireDir and, through MonstCheckPath, the projectile.
bool MonstFindFireDir();
// Walks the projectile from the monster along MonstFireDir: "Yes" in
// Projectile.BoltPathAnswer when it reaches the player's cell (the
// projectile then on the cell before it), "No" when a monster in the view
// or an impassable square (or the map's edge) stands in the way, the
// projectile on it.
void MonstCheckPath();
// A bolt picture flown from the monster to the player; it changes nothing.
// Every bolt looks and sounds alike, whatever BoltName.
void MonsterFireBolt(const std::string& BoltName);
// The current monster breathes MagicFx.BreathElement along MonstFireDir: the
// ball bursts on the player (seen, with the monsters near the player hurt as
// the player is, only when the player can see), then the player takes
// Combat.PlayerDamage. CurMonstPoint names the breather again at the end.
void MonsterBreath();
// Whether `Element` is one of the five breaths.
bool IsBreathElement(const std::string& Element);

}  // namespace vx
