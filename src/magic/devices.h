// Wands and staffs: the wielded device fired in Cmd.Direction once the aim
// key and a direction key have been pressed. The device's full name tells
// its true kind, so a device not yet identified works all the same. Each
// acting kind is a row: its firing sound and line, what it sets up around
// its effect (reached through the effect catalogue) and what it leaves
// afterwards. A zap uses a charge and ends with the monsters' turn only.
#pragma once

#include <cstdint>
#include <string_view>

#include "magic/effects.h"

namespace vx {

// Squares a device's bolt, ball or beam may fly.
constexpr int16_t kDeviceRange = 18;
// Gold pieces a wand loses with each zap (never below 0).
constexpr int16_t kWandWearValue = 5;

// One kind of device by its kind word and effect name.
struct DeviceRow {
  std::string_view Kind;  // "Wand" or "Staff"
  std::string_view Name;  // what follows "of " in the device's name
  // The effect; Count for a kind that does nothing (and for "Wonder").
  Effect Row = Effect::Count;
  bool Wonder = false;             // the wand of wonder draws its effect
  bool RefusedWhenBlind = false;   // it needs the player's sight
  std::string_view Sound;          // right after the firing line
  std::string_view StaffLine;      // then this in "Red"; "" for none
  int16_t WaitBefore = 0;          // ms, before the set-up
  int16_t Range = 0;               // ScrollFx.SpellRange; 0 leaves it
  int16_t DamRoll = 0, DamSides = 0;  // rolled before the effect, passed as its Damage
  int16_t Distance = 0;            // a teleport's
  std::string_view Code;           // a monster teleport's reason
  std::string_view CurrentEffect;  // SpellFx.CurrentEffect during the effect; "" leaves it
  bool CastMode = false;           // damage numbers over each monster hit
  bool InvisibleOnly = false;      // the detection finds invisible monsters only
  bool EventsAfter = false;        // window events once the effect is shown
  int16_t WaitAfter = 0;           // ms
  bool RedrawAfter = false;
  bool KeepsValue = false;         // a wand that loses no value with use

  bool Acts() const { return Wonder || Row != Effect::Count; }
};

// The row of that kind word and effect name (exact texts); nullptr for none.
const DeviceRow* FindDeviceRow(std::string_view Kind, std::string_view Name);

// A device counts the player as blind while blindness lasts or a worn item's
// blinding curse is on.
bool DeviceBlind();

// Fires the wielded wand or staff in Cmd.Direction. Silently nothing (no
// charge, no turn) for a device that is not in the pack, not a wand or
// staff, or of a kind without effect; a sight-based kind is refused while
// the player is blind. Every path ends the aim command.
void ZapWandStaff();

// The wand of wonder's effect: one of the sixteen acting wands' effects
// drawn at random, with their set-up but without their sound, line or wait.
void WandOfWonder();
// Outcome n (1..16) of the draw; nullptr outside.
const DeviceRow* WonderOutcome(int n);
constexpr int kWonderOutcomes = 16;

}  // namespace vx
