/*
 * Keeps the player's state in step with the worn pack slots. Wearing adds an item's numbers into
 * player totals (kSums), applies its statistic modifiers and sets its flags (kFlags). Removing
 * subtracts the totals, restores each statistic the item touched, re-applies the other slots'
 * modifiers, then rebuilds the flags from every Used item. Pack.ModifiersOn marks, per slot,
 * whether the totals and modifiers are on, so each goes on and off once. Both paths end by
 * recomputing the curses and calling UpdateSkills.
 */
#include "player/worn_effects.h"

#include "core/numbers_text.h"
#include "player/cells.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/skills.h"
#include "player/stat_changes.h"

namespace vx {

namespace {

// An item field and the player total it is added into.
struct WornSum {
  int16_t InvItem::*Item;
  int16_t PlayerState::*Sum;
};
constexpr WornSum kSums[] = {
    {&InvItem::SpeedBonus, &PlayerState::PlayerSpeed}, {&InvItem::SenseRadius, &PlayerState::SenseRadius},
    {&InvItem::ModSTR, &PlayerState::WornModSTR},      {&InvItem::ModINT, &PlayerState::WornModINT},
    {&InvItem::ModCHA, &PlayerState::WornModCHA},      {&InvItem::ModCON, &PlayerState::WornModCON},
    {&InvItem::ModDEX, &PlayerState::WornModDEX},      {&InvItem::ModWIS, &PlayerState::WornModWIS},
    {&InvItem::SearchBonus, &PlayerState::WornSearch}, {&InvItem::StealthBonus, &PlayerState::WornStealth},
};

struct WornFlag {
  bool InvItem::*Item;
  bool PlayerState::*Flag;
};
// A player flag here stays on while any Used item has the paired item flag.
constexpr WornFlag kFlags[] = {
    {&InvItem::SeeInv, &PlayerState::SeeInvisible},       {&InvItem::Stealthy, &PlayerState::Stealthy},
    {&InvItem::Regeneration, &PlayerState::Regeneration}, {&InvItem::ResistFire, &PlayerState::ResistFire},
    {&InvItem::ResistAcid, &PlayerState::ResistAcid},     {&InvItem::ResistCold, &PlayerState::ResistCold},
    {&InvItem::ResistLightning, &PlayerState::ResistLightning},
    {&InvItem::ImmuneAcid, &PlayerState::ImmuneAcid},     {&InvItem::ImmuneCold, &PlayerState::ImmuneCold},
    {&InvItem::ImmuneFire, &PlayerState::ImmuneFire},     {&InvItem::FreeAction, &PlayerState::FreeAction},
    {&InvItem::Aggravation, &PlayerState::Aggravation},   {&InvItem::FeatherFall, &PlayerState::FeatherFall},
    {&InvItem::SustainSTR, &PlayerState::SustainSTR},     {&InvItem::SustainINT, &PlayerState::SustainINT},
    {&InvItem::SustainWIS, &PlayerState::SustainWIS},     {&InvItem::SustainCON, &PlayerState::SustainCON},
    {&InvItem::SustainDEX, &PlayerState::SustainDEX},     {&InvItem::SustainCHA, &PlayerState::SustainCHA},
    {&InvItem::SustainAll, &PlayerState::SustainAll},     {&InvItem::SpareFlag, &PlayerState::SpareWornFlag},
};

struct StatModifier {
  const char* Stat;
  int16_t InvItem::*Mod;
};
// Putting on and taking off visit the statistics in these two orders.
constexpr StatModifier kWearOrder[] = {{"STR", &InvItem::ModSTR}, {"INT", &InvItem::ModINT}, {"DEX", &InvItem::ModDEX},
                                       {"CHA", &InvItem::ModCHA}, {"WIS", &InvItem::ModWIS}, {"CON", &InvItem::ModCON}};
constexpr StatModifier kRemoveOrder[] = {{"STR", &InvItem::ModSTR}, {"DEX", &InvItem::ModDEX}, {"INT", &InvItem::ModINT},
                                         {"CHA", &InvItem::ModCHA}, {"WIS", &InvItem::ModWIS}, {"CON", &InvItem::ModCON}};

// A negative modifier goes to LowerStat, so it plays StatAttack and stops at 1; Temp moves only
// the current value.
void ApplyModifier(const char* stat, int16_t mod) {
  if (mod > 0) RaiseStat(stat, mod, "Temp");
  if (mod < 0) LowerStat(stat, mod, "Temp");
}

// sign is +1 to put an item on and -1 to take it off; the sum is formed in long long before
// Store16 stores it.
void AddSums(const InvItem& it, int sign) {
  for (const WornSum& s : kSums)
    Store16(Player.*(s.Sum), static_cast<long long>(Player.*(s.Sum)) + sign * static_cast<long long>(it.*(s.Item)));
}

}  // namespace

// Both start false on each call, so a curse goes as soon as no Used item carries it.
void RecomputeWornCurses() {
  bool blind = false, teleport = false;
  for (const InvItem& it : Inventory) {
    if (!it.Used) continue;
    if (it.BlindCurse || (it.Cursed && it.CurseKind == "Blindness")) blind = true;
    if (it.Cursed && it.CurseKind == "Teleportation") teleport = true;
  }
  Player.BlindCurse = blind;
  Player.TeleportCurse = teleport;
}

void WearUpdateState() {
  if (!IsPackSlot(InvIndexNum)) return;
  const InvItem& it = Inventory[InvIndexNum];
  // An already-applied slot skips the sums and modifiers, refreshing only the flags, the curses
  // and the skills.
  if (!Pack.ModifiersOn[InvIndexNum]) {
    Pack.ModifiersOn[InvIndexNum] = true;
    AddSums(it, +1);
    for (const StatModifier& m : kWearOrder) ApplyModifier(m.Stat, it.*(m.Mod));
  }
  for (const WornFlag& f : kFlags)
    if (it.*(f.Item)) Player.*(f.Flag) = true;
  RecomputeWornCurses();
  UpdateSkills();
}

void RemoveUpdateState() {
  if (!IsPackSlot(InvIndexNum)) return;
  const int slot = InvIndexNum;
  const InvItem& it = Inventory[slot];
  if (Pack.ModifiersOn[slot]) {
    Pack.ModifiersOn[slot] = false;
    AddSums(it, -1);
    // Restoring a statistic undoes every worn modifier of it, so those of the
    // items still worn go back on.
    for (const StatModifier& m : kRemoveOrder) {
      // RestoreStat would also undo any other lowering, so statistics this item does not modify
      // are left alone.
      if (it.*(m.Mod) == 0) continue;
      // Example: permanent STR 18, and this item's +3 was capped at 20. Restoring gives 18, and
      // another worn item's +1 then makes it 19.
      RestoreStat(m.Stat);
      for (int j = 1; j <= kPackSlots; ++j)
        if (j != slot && Inventory[j].Used && Pack.ModifiersOn[j]) ApplyModifier(m.Stat, Inventory[j].*(m.Mod));
    }
  }
  for (const WornFlag& f : kFlags)
    if (it.*(f.Item)) Player.*(f.Flag) = false;
  // This also covers the removed slot while it is still Used, and it sets again the flags another
  // worn item shares.
  for (const InvItem& other : Inventory) {
    if (!other.Used) continue;
    for (const WornFlag& f : kFlags)
      if (other.*(f.Item)) Player.*(f.Flag) = true;
  }
  RecomputeWornCurses();
  UpdateSkills();
}

// Any other name leaves flag null and returns false without looking at the pack.
bool CheckWornProperty(const std::string& Property) {
  bool InvItem::*flag = nullptr;
  if (Property == "ResistFire") flag = &InvItem::ResistFire;
  if (Property == "ResistCold") flag = &InvItem::ResistCold;
  if (Property == "SeeInv") flag = &InvItem::SeeInv;
  if (!flag) return false;
  for (const InvItem& it : Inventory)
    if (it.Used && it.*flag) return true;
  return false;
}

}  // namespace vx
