/*
 * Turns the depth into the three magic percentages and sends an object to the magic routine of its
 * Type, with those chances and the drawn kind slot; it also builds the bonus groups that names end
 * in.
 */
#include "treasure/object_magic.h"

#include <algorithm>

#include "core/state.h"
#include "core/numbers_text.h"
#include "treasure/treasure.h"

namespace vx {

MagicChances ChancesForDepth(int depth) {
  MagicChances c;
  const long long magic = std::min<long long>(static_cast<long long>(depth) + 15, 70);
  c.Magic = Clamp16(magic);
  // At depth 10: magic 25, special 25 / 6 = 4.17 rounded to 4, curse 250 / 13 = 19.2 rounded to
  // 19; from depth 55 on, magic stays 70.
  c.Special = Clamp16(static_cast<long long>(RoundHalfEven(static_cast<double>(c.Magic) / 6.0)));
  c.Curse = Clamp16(static_cast<long long>(RoundHalfEven(static_cast<double>(c.Magic) * 10.0 / 13.0)));
  return c;
}

std::string PlusGroup(long long n) { return " (+" + std::to_string(n) + ")"; }
std::string NumberGroup(long long n) { return " (" + std::to_string(n) + ")"; }
// Zero takes NumberGroup, giving " (0)".
std::string BonusGroup(long long n) { return n > 0 ? PlusGroup(n) : NumberGroup(n); }

void ApplyMagic(LevelObject& o, int depth, int16_t kindSlot) {
  // Computed on every call, even for wands and staffs, which do not use the chances.
  const MagicChances c = ChancesForDepth(depth);
  const std::string& t = o.Type;
  if (t == "Armor" || t == "Shield") ArmourMagic(o, depth, c);
  else if (t == "Sword" || t == "Hafted" || t == "Pole") WeaponMagic(o, depth, c);
  else if (t == "Bow") BowMagic(o, depth, c);
  else if (t == "Digging") DiggingMagic(o, depth, c);
  else if (t == "Helm") HelmMagic(o, depth, c);
  else if (t == "Ring") RingMagic(o, depth, c);
  else if (t == "Amulet") AmuletMagic(o, depth, c);
  else if (t == "Wand") WandMagic(o, kindSlot);
  else if (t == "Staff") StaffMagic(o, kindSlot);
  else if (t == "Cloak") CloakMagic(o, depth, c);
}

void ApplyObjectMagic(int16_t index) {
  auto& list = Level.LevelObjectList;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  ApplyMagic(list[static_cast<size_t>(index)], World.CurrentDepth, TreasureMagic.MagicKindIndex);
}

}  // namespace vx
