/*
 * Applies mass effects to the monsters of MonsterList from index 1 up. Confusion reaches those the
 * player can see within kConfusionReach. Slow, haste and sleep take every monster with a playfield
 * position on the map. Each of those three draws stardust over affected monsters on seen squares
 * and shows it all in one blit through EndWithImpact, which then waits and rebuilds the playfield
 * to clear it. Slow and haste share OldSpeed and the two timers, and each undoes the other's
 * running change before applying its own.
 */
#include "magic/mass_effects.h"

#include <string>

#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "magic/spell_services.h"
#include "monsters/cells.h"
#include "monsters/services.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/player.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/playfield.h"

namespace vx {

namespace {

// Turns a mass slow or haste lasts: 16..45.
int16_t SpeedSpellTurns() { return static_cast<int16_t>(RandomInt(30) + 15); }

// The sparkle over a monster the player sees; the routine shows them all
// together.
void Sparkle(const Monster& m) {
  if (Level.LevelMap(m.LevelX, m.LevelY).Seen == 1) DrawStardust(m.PlayfieldX, m.PlayfieldY);
}

// The sound plays only when some monster was affected; the blit before the wait shows every
// sparkle drawn, and the rebuild after it wipes them.
void EndWithImpact(int affected, uint32_t ms) {
  if (affected > 0) PlaySound("Impact");
  BlitPrimSurf();
  Wait(ms);
  MakePlayfield();
  BlitPrimSurf();
}

}  // namespace

bool StandsInView(const Monster& m) {
  return m.PlayfieldX != 0 && m.PlayfieldY != 0 && LevelMapGrid::IsOnMap(m.LevelX, m.LevelY);
}

void ConfuseMonsters(const EffectArgs&) {
  const KeepCurMonstPoint keep;
  auto& list = Level.MonsterList;
  for (size_t i = 1; i < list.size(); ++i) {
    Monster& m = list[i];
    if (!LevelMapGrid::IsOnMap(m.LevelX, m.LevelY)) continue;
    // Set before the checks so MonsterDistance, which takes no argument, measures this monster.
    World.CurMonstPoint = static_cast<int16_t>(i);
    if (!LineOfSight(Player.PlayerX, Player.PlayerY, m.LevelX, m.LevelY)) continue;
    if (MonsterDistance() >= kConfusionReach) continue;
    m.State = "Confused";
    m.ConfusedCount = 10;
    m.SleepCount = 0;
  }
  // The sound and message come even when no monster was confused.
  PlaySound("EventHigh");
  ShowMessage(">A shining aura appears around you.", "Red");
}

void SlowMonsters(const EffectArgs&) {
  int affected = 0;
  for (size_t i = 1; i < Level.MonsterList.size(); ++i) {
    Monster& m = Level.MonsterList[i];
    if (!StandsInView(m)) continue;
    if (m.HasteTimer > 0) {
      m.Speed = m.OldSpeed;
      m.HasteTimer = 0;
    }
    Sparkle(m);
    m.OldSpeed = m.Speed;
    // A speed already at the floor stays put, yet the timer is still set and the monster woken.
    if (m.Speed - 1 >= kMassSlowFloor) m.Speed = static_cast<int16_t>(m.Speed - 1);
    m.SlowTimer = SpeedSpellTurns();
    m.SleepCount = 0;
    ++affected;
  }
  EndWithImpact(affected, 100);
}

void HasteMonsters(const EffectArgs&) {
  int affected = 0;
  for (size_t i = 1; i < Level.MonsterList.size(); ++i) {
    Monster& m = Level.MonsterList[i];
    if (!StandsInView(m)) continue;
    Sparkle(m);
    // The fast are only woken; a running slow is undone before the haste
    // adds its one.
    if (m.Speed < kMassHasteLimit) {
      if (m.SlowTimer > 0) {
        m.Speed = m.OldSpeed;
        m.SlowTimer = 0;
      }
      m.OldSpeed = m.Speed;
      Store16(m.Speed, static_cast<long long>(m.Speed) + 1);
      m.HasteTimer = SpeedSpellTurns();
    }
    m.SleepCount = 0;
    ++affected;
  }
  EndWithImpact(affected, 100);
}

void SleepMonsters(const EffectArgs&) {
  const KeepCurMonstPoint keep;
  int affected = 0;
  for (size_t i = 1; i < Level.MonsterList.size(); ++i) {
    if (!StandsInView(Level.MonsterList[i])) continue;
    World.CurMonstPoint = static_cast<int16_t>(i);
    MonsterKnown();
    Monster& m = Level.MonsterList[i];
    // The depth's draw is made for every monster, the immune ones too.
    const bool immune = InStrNoCase(m.Def, "CCS") > 0;
    // RandomInt(40) gives 1..40, as SpeedSpellTurns's range shows, so at depth 10 a monster
    // resists on 9 draws in 40 and at depth 0 never.
    const bool resists = RandomInt(40) < World.CurrentDepth;
    if (immune || resists) {
      ShowMessage(">" + Combat.MonsterDisplayName + " seems unaffected.", "Red");
      continue;
    }
    Sparkle(m);
    m.SleepCount = RandomRange(100, 200);
    ++affected;
  }
  EndWithImpact(affected, 200);
}

}  // namespace vx
