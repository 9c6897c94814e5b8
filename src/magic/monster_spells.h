// The monsters' spells and breath. Stand-ins until the magic is built:
// no monster finds a line of fire and none casts.
#pragma once

namespace vx {

// The current monster's spell turn; sets MagicFx.MonsterCasting when it casts.
void MonsterCastSpell();
// True when the current monster has a line of fire to the player.
bool MonstFindFireDir();

}  // namespace vx
