/*
 * Fires the wielded wand or staff. ZapWandStaff finds the device's pack slot by its key, turns its
 * full name into a kind word and an effect name, and looks up that row in kDevices. Unless the row
 * is inert or refused for blindness, it shows the firing line and sound, runs Fire and takes a
 * charge. Fire applies the row's set-up on shared state (ScrollFx.SpellRange,
 * SpellFx.CurrentEffect, the pending cast, invisible-only detection), calls the effect through
 * RunEffect, clears the temporary flags, and pauses or redraws. The wand of wonder reuses Fire
 * with a kWonder row drawn at random.
 */
#include "magic/devices.h"

#include <algorithm>
#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "magic/projectile.h"
#include "magic/scroll_effects.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/player.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

namespace {

constexpr std::string_view kStaticLine = ">The staff glows for a moment as the air crackles with static around it.";
constexpr std::string_view kBlueLine = ">The end of the staff lights up with a shimmering blue light.";

// Every wand fires with the "Light" sound unless its row overrides it, as Frost Bolts does.
DeviceRow Wand(std::string_view name, Effect row) {
  DeviceRow r;
  r.Kind = "Wand";
  r.Name = name;
  r.Row = row;
  r.Sound = "Light";
  return r;
}
DeviceRow Staff(std::string_view name, Effect row, std::string_view sound) {
  DeviceRow r;
  r.Kind = "Staff";
  r.Name = name;
  r.Row = row;
  r.Sound = sound;
  return r;
}
// Row stays Effect::Count, so Acts() is false and ZapWandStaff ends the aim without firing,
// charging or passing the turn.
DeviceRow NoAction(std::string_view kind, std::string_view name) {
  DeviceRow r;
  r.Kind = kind;
  r.Name = name;
  return r;
}

// Small modifiers so the tables read as lists.
DeviceRow Blind(DeviceRow r) { return r.RefusedWhenBlind = true, r; }
// Each modifier takes the row by value and returns the changed copy through the comma operator, so
// they nest: Before(50, Blind(Wand(...))) sets both fields.
DeviceRow Before(int16_t ms, DeviceRow r) { return r.WaitBefore = ms, r; }
DeviceRow Ranged(DeviceRow r) { return r.Range = kDeviceRange, r; }
DeviceRow Dice(int16_t rolls, int16_t sides, DeviceRow r) { return r.DamRoll = rolls, r.DamSides = sides, r; }
DeviceRow Line(std::string_view line, DeviceRow r) { return r.StaffLine = line, r; }
// A map of the level shown for a second.
DeviceRow Shown(bool events, DeviceRow r) { return r.EventsAfter = events, r.WaitAfter = 1000, r.RedrawAfter = true, r; }
// Zeroing WaitBefore matters because Fire waits on it for outcome rows too. Sound is played only
// by ZapWandStaff.
DeviceRow Quiet(DeviceRow r) { return r.Sound = {}, r.WaitBefore = 0, r; }

// Distance 20 and code "TL" reach the beam through EffectArgs; an empty effect name leaves
// SpellFx.CurrentEffect as it was.
DeviceRow TeleportAway(std::string_view effect) {
  DeviceRow r = Ranged(Wand("Teleport Away", Effect::TeleportAwayBeam));
  r.Distance = 20;
  r.Code = "TL";
  r.CurrentEffect = effect;
  return r;
}
DeviceRow StinkingCloud() {
  DeviceRow r = Ranged(Wand("Stinking Cloud", Effect::CastStinkingCloud));
  r.CurrentEffect = "Stinking Cloud";
  // CastMode makes Fire hold PendingCommand::Cast set while the cloud runs.
  r.CastMode = true;
  return r;
}
DeviceRow KeepsValue(DeviceRow r) { return r.KeepsValue = true, r; }

// In the order of comparison.
const DeviceRow kDevices[] = {
    // Wands.
    Before(50, Blind(Wand("Light", Effect::LightBeam))),
    [] {
      // It has no effect row of its own: the Wonder flag makes Acts() true and sends Fire to
      // WandOfWonder after the 50 ms wait.
      DeviceRow r = Before(50, Wand("Wonder", Effect::Count));
      r.Wonder = true;
      return r;
    }(),
    KeepsValue(Before(50, Wand("Heal Monster", Effect::HealMonsterBeam))),
    KeepsValue(Before(50, Wand("Haste Monster", Effect::HasteMonsterBeam))),
    KeepsValue(Before(50, Wand("Slow Monster", Effect::SlowMonsterBeam))),
    Before(50, Ranged(Wand("Confuse Monster", Effect::ConfuseMonsterBolt))),
    Dice(2, 6, Ranged(Wand("Magic Missile", Effect::CastMagicMissile))),
    StinkingCloud(),
    Ranged(Wand("Sleep Monster", Effect::SleepMonsterBolt)),
    Ranged(Wand("Trap/Door Destruction", Effect::TrapDoorDestruction)),
    Ranged(Wand("Stone to Mud", Effect::StoneToMud)),
    Dice(4, 8, Ranged(Wand("Lightning Bolts", Effect::FireLightningBolt))),
    Ranged(Wand("Clone Monster", Effect::CloneMonster)),
    [] {
      DeviceRow r = Dice(6, 8, Ranged(Wand("Frost Bolts", Effect::FireFrostBolt)));
      r.Sound = "FrostBolt";
      return r;
    }(),
    Ranged(Wand("Polymorph", Effect::PolymorphMonster)),
    TeleportAway("Teleport Away"),
    Ranged(Wand("Disarming", Effect::DisarmingBeam)),
    NoAction("Wand", "Wall Building"),
    NoAction("Wand", "Fire Bolts"),
    NoAction("Wand", "Lightning Balls"),
    NoAction("Wand", "Cold Balls"),
    NoAction("Wand", "Acid Balls"),
    NoAction("Wand", "Drain Life"),
    NoAction("Wand", "Fire Balls"),
    // Staffs.
    [] {
      // The staff shares LightBeam with the wand but has no pre-wait and pauses 50 ms after the
      // beam.
      DeviceRow r = Blind(Staff("Light", Effect::LightBeam, "ZapStaffMedium"));
      r.WaitAfter = 50;
      return r;
    }(),
    Shown(true, Blind(Staff("Treasure Location", Effect::ShowChestsOnMap, "ZapStaffMedium"))),
    Shown(true, Blind(Staff("Object Location", Effect::ShowObjectsOnMap, "ZapStaffMedium"))),
    Staff("Cure Light Wounds", Effect::CureLightWounds, "ZapStaffMedium"),
    [] {
      // DetectMonsters runs with ScrollFx.SpellRange at 18 and the invisible-only flag on, so
      // invisible monsters nearer than 18 on both axes are found.
      DeviceRow r = Ranged(Blind(Staff("Detect Invisible", Effect::DetectMonsters, "ZapStaffMedium")));
      r.InvisibleOnly = true;
      return r;
    }(),
    Staff("Darkness", Effect::DarkenRoom, "ZapStaffMedium"),
    Shown(true, Blind(Staff("Stair Location", Effect::ShowStairsOnMap, "ZapStaff"))),
    Shown(false, Blind(Staff("Trap Location", Effect::LocateTraps, "ZapStaff"))),
    Staff("Summoning", Effect::SummonMonsters, "ZapStaffHeavy"),
    Line(kStaticLine, Staff("Slow Monsters", Effect::SlowMonsters, "ZapStaff")),
    Line(kStaticLine, Staff("Haste Monsters", Effect::HasteMonsters, "ZapStaff")),
    Line(kStaticLine, Staff("Sleep Monsters", Effect::SleepMonsters, "ZapStaff")),
    [] {
      DeviceRow r = Line(kStaticLine, Staff("Teleportation", Effect::TeleportPlayer, "ZapStaffHeavy"));
      // The player's teleport distance, against 20 for the teleport-away beam.
      r.Distance = 40;
      return r;
    }(),
    [] {
      DeviceRow r = Line(kBlueLine, Staff("Starlight", Effect::Starlight, "ZapStaff"));
      // While "Starlight" is the current effect, LightBeam skips its redraw and the monster's
      // name.
      r.CurrentEffect = "Starlight";
      return r;
    }(),
    Staff("Detect Evil", Effect::DetectEvil, "ZapStaff"),
    NoAction("Staff", "Curing"),
    NoAction("Staff", "Earthquakes"),
    NoAction("Staff", "Speed"),
    NoAction("Staff", "Slowness"),
    NoAction("Staff", "Mass Polymorph"),
    NoAction("Staff", "Remove Curse"),
    NoAction("Staff", "Dispel Evil"),
    NoAction("Staff", "Destruction"),
    NoAction("Staff", "*Destruction*"),  // as the kind table names it
};

// The acting wands in their order, "Wonder" left out, each without its
// sound and wait. Four leave the range as it is, and the teleport beam
// throws only as far as a monster's own teleport (no "Teleport Away" effect).
const DeviceRow kWonder[kWonderOutcomes] = {
    Quiet(Wand("Light", Effect::LightBeam)),
    Quiet(Wand("Heal Monster", Effect::HealMonsterBeam)),
    Quiet(Wand("Haste Monster", Effect::HasteMonsterBeam)),
    Quiet(Wand("Slow Monster", Effect::SlowMonsterBeam)),
    Quiet(Ranged(Wand("Confuse Monster", Effect::ConfuseMonsterBolt))),
    Quiet(Dice(2, 6, Ranged(Wand("Magic Missile", Effect::CastMagicMissile)))),
    Quiet(StinkingCloud()),
    Quiet(Ranged(Wand("Sleep Monster", Effect::SleepMonsterBolt))),
    Quiet(Ranged(Wand("Trap/Door Destruction", Effect::TrapDoorDestruction))),
    Quiet(Wand("Stone to Mud", Effect::StoneToMud)),
    Quiet(Dice(4, 8, Ranged(Wand("Lightning Bolts", Effect::FireLightningBolt)))),
    Quiet(Ranged(Wand("Clone Monster", Effect::CloneMonster))),
    Quiet(Dice(6, 8, Ranged(Wand("Frost Bolts", Effect::FireFrostBolt)))),
    Quiet(Ranged(Wand("Polymorph", Effect::PolymorphMonster))),
    Quiet(TeleportAway("")),
    Quiet(Wand("Disarming", Effect::DisarmingBeam)),
};

void EndAim() { Cmd.Pending.Clear(PendingCommand::Aim); }

// The wielded device's pack slot by its key, or 0. The device may have left
// the pack (a test, a saved game from elsewhere): then nothing is said.
int16_t WieldedSlot() {
  // PlayerItemKey is left set even when no slot matches, and InvIndexNum is set on a match. An
  // empty key returns 0 before the scan.
  PlayerItemKey = EquipWeapon.ItemKey;
  if (EquipWeapon.ItemKey.empty()) return 0;
  for (int i = 1; i <= kPackSlots; ++i)
    if (Inventory[i].ItemKey == EquipWeapon.ItemKey && !Inventory[i].Name.empty()) {
      InvIndexNum = static_cast<int16_t>(i);
      return static_cast<int16_t>(i);
    }
  return 0;
}

// The row's set-up, its effect and its pause.
void Fire(const DeviceRow& row, EffectSource source) {
  // The pre-wait comes first, so a wonder wand pauses 50 ms before the draw, and its Quiet outcome
  // adds no further wait.
  if (row.WaitBefore > 0) Wait(static_cast<uint32_t>(row.WaitBefore));
  if (row.Wonder) return WandOfWonder();
  // The range is not restored afterwards; later effects see it until it is set again.
  if (row.Range > 0) ScrollFx.SpellRange = row.Range;
  EffectArgs a = PlayerEffect(source);
  // The device's own roll stands in for a spell's dice.
  if (row.DamRoll > 0) a.Damage = RollDice(row.DamRoll, row.DamSides);
  a.Distance = row.Distance;
  a.Code = std::string(row.Code);
  if (!row.CurrentEffect.empty()) SpellFx.CurrentEffect = std::string(row.CurrentEffect);
  if (row.CastMode) Cmd.Pending.Set(PendingCommand::Cast);
  if (row.InvisibleOnly) ScrollFx.DetectInvisibleOnly = true;
  RunEffect(row.Row, a);
  // Both flags are cleared before the EffectCutShort return below, so a cut-short effect leaves
  // neither set.
  if (row.CastMode) Cmd.Pending.Clear(PendingCommand::Cast);
  if (row.InvisibleOnly) ScrollFx.DetectInvisibleOnly = false;
  if (EffectCutShort()) return;
  // The events, the one-second hold and the redraw run only when the effect was not cut short; the
  // map staffs use them to show the plotted mini-map.
  if (row.EventsAfter) DoEvents();
  if (row.WaitAfter > 0) Wait(static_cast<uint32_t>(row.WaitAfter));
  if (row.RedrawAfter) {
    MakePlayfield();
    BlitPrimSurf();
  }
}

// One charge off both counts, the pack name showing what is left, and a
// wand's wear off its value.
void UseCharge(const DeviceRow& row, const std::string& baseName) {
  // The wielded copy loses its charge even when the pack no longer holds the device.
  Store16(EquipWeapon.Charges, static_cast<long long>(EquipWeapon.Charges) - 1);
  const int16_t slot = WieldedSlot();
  if (slot == 0) return;
  InvItem& it = Inventory[slot];
  Store16(it.Charges, static_cast<long long>(it.Charges) - 1);
  // E.g. "Wand of Light" with 4 charges left becomes "Wand of Light (x4)".
  it.FullName = baseName + " (x" + std::to_string(it.Charges) + ")";
  // An identified device is shown by its full name: a load lists it by that.
  if (it.Identified) it.Name = it.FullName;
  // The row here is the one zapped, so a wand of wonder loses value whatever its outcome. The
  // heal, haste and slow wands keep their value. E.g. a value of 3 drops to 0, not to -2.
  if (row.Kind == "Wand" && !row.KeepsValue)
    Store16(it.Value, std::max<long long>(0, static_cast<long long>(it.Value) - kWandWearValue));
}

}  // namespace

const DeviceRow* FindDeviceRow(std::string_view Kind, std::string_view Name) {
  for (const DeviceRow& r : kDevices)
    if (r.Kind == Kind && r.Name == Name) return &r;
  return nullptr;
}

bool DeviceBlind() { return Player.BlindTurns > 0 || Player.BlindCurse; }

const DeviceRow* WonderOutcome(int n) { return n >= 1 && n <= kWonderOutcomes ? &kWonder[n - 1] : nullptr; }

// The outcome fires as a wand, and because its Wonder flag is false, Fire runs its effect instead
// of drawing again.
void WandOfWonder() { Fire(*WonderOutcome(RandomInt(kWonderOutcomes)), EffectSource::Wand); }

void ZapWandStaff() {
  // Cleared first so that an effect name left over from an earlier action does not reach this
  // zap's effect.
  SpellFx.CurrentEffect.clear();
  const int16_t slot = WieldedSlot();
  if (slot == 0) return EndAim();
  const InvItem& device = Inventory[slot];
  const std::string kind = device.Type;
  const std::string baseName = StripQuantity(device.FullName);
  const DeviceRow* row = FindDeviceRow(kind, NameAfterOf(baseName));
  if (!row || !row->Acts()) return EndAim();
  if (row->RefusedWhenBlind && DeviceBlind()) {
    ShowMessage(">You can't see anything !", "Brown");
    return EndAim();
  }
  ShowMessage(">You fire the " + EquipWeapon.Name, "Brown");
  PlaySound(std::string(row->Sound));
  if (!row->StaffLine.empty()) ShowMessage(std::string(row->StaffLine), "Red");
  Fire(*row, kind == "Wand" ? EffectSource::Wand : EffectSource::Staff);
  // The charge is taken even when the effect was cut short.
  UseCharge(*row, baseName);
  // The monsters' turn sees no cast and no device effect under way; a kill
  // after a stinking cloud is told again.
  SpellFx.CurrentEffect.clear();
  EndAim();
  // There is no monsters' turn once the player has died during the effect.
  if (!World.PlayerDeadFlag) MonstersTurn();
}

}  // namespace vx
