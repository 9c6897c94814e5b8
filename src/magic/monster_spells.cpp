#include "magic/monster_spells.h"

#include "magic/flags.h"

namespace vx {

void MonsterCastSpell() { MagicFx.MonsterCasting = false; }

bool MonstFindFireDir() { return false; }

}  // namespace vx
