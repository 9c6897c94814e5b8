/*
 * Applies a level rise and the spell picks it opens. RiseLevel raises ExpLevel, cuts excess
 * experience back, shows the rise when asked, grows both maxima by RiseForLevel of the new level,
 * restarts both regeneration counters and ends with PickNewSpells. PickNewSpells recomputes
 * SpellsAllowed from level and intelligence; while forgotten spells exist it first fills picks
 * from LearnedSpells entries past SpellsKnown.
 */
#include "player/level_gain.h"

#include <string>

#include "core/gamedata.h"
#include "core/state.h"
#include "core/timers.h"
#include "core/numbers_text.h"
#include "magic/effects.h"
#include "magic/spell_book.h"
#include "magic/spell_services.h"
#include "platform/display.h"
#include "platform/events.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/status_panel.h"

namespace vx {

namespace {

constexpr int kLearnedSpellEntries = 16;

// Level 2 gives 2, level 5 gives 4.
int16_t RiseForLevel(int16_t level) { return level <= 2 ? level : static_cast<int16_t>(level - 1); }

// The spell picks of the level; `told` shows what they bring.
void PickNewSpells(bool told) {
  PlayerState& p = Player;
  UpdateSpellsAllowed();
  // At least one spell is allowed, even with MaxINT below 7.
  if (p.SpellsAllowed <= 0) p.SpellsAllowed = 1;
  Store16(p.SpellsToLearn, static_cast<long long>(p.SpellsAllowed) - p.SpellsKnown);
  // Nothing to pick, or all 16 entries known; exactly 16 also zeroes the picks.
  if (p.SpellsToLearn <= 0 || p.SpellsKnown >= kLearnedSpellEntries) {
    if (p.SpellsKnown == kLearnedSpellEntries) p.SpellsToLearn = 0;
    return;
  }
  // Without a forgotten spell the picks wait for the learn command.
  if (!HasForgottenSpell()) {
    if (told) ShowMessage(">You may learn a new spell !", "Brown");
    return;
  }
  // Each pick tries the next LearnedSpells entry: a name there is found through
  // SpellFx.CurrentEffect and made unforgotten, an empty entry is undone. With 5 allowed, 3 known,
  // entry 4 named and entry 5 empty, entry 4 comes back, SpellsKnown stays 4 and one pick is left.
  const int steps = p.SpellsToLearn;
  for (int step = 0; step < steps && p.SpellsKnown < kLearnedSpellEntries; ++step) {
    ++p.SpellsKnown;
    const std::string& name = LearnedSpells[p.SpellsKnown];
    if (!name.empty()) {
      SpellFx.CurrentEffect = name;
      const int16_t k = FindSpellIndex();
      if (k >= 1) SpellTable[k].Forgotten = false;
      if (told) ShowMessage(">Old memories come back to you !", "Brown");
    } else {
      --p.SpellsKnown;
      if (told) ShowMessage(">You may learn a new spell !", "Brown");
    }
  }
  Store16(p.SpellsToLearn, static_cast<long long>(p.SpellsAllowed) - p.SpellsKnown);
  // With all sixteen entries known there is nothing left to pick.
  if (p.SpellsKnown >= kLearnedSpellEntries) p.SpellsToLearn = 0;
}

void RiseLevel(bool shown) {
  PlayerState& p = Player;
  // No rise past kMaxExpLevel.
  if (p.ExpLevel >= kMaxExpLevel) return;
  ++p.ExpLevel;
  // Experience past the next threshold is cut back to the new level's, so one call rises one
  // level.
  if (p.ExpPoints > NextLevelExp(p.ExpLevel)) {
    p.ExpPoints = ExpTable[p.ExpLevel];
    ShowLabels({{"Exp", std::to_string(p.ExpPoints), {}}});
  }
  // The sparkle is held for 300 ms, then the playfield is redrawn without it.
  if (shown) {
    ShowMessage(">Welcome to Level " + std::to_string(p.ExpLevel), "Brown");
    DrawStardust(View.PFPlayerX, View.PFPlayerY);
    BlitPrimSurf();
    Wait(300);
    MakePlayfield();
    BlitPrimSurf();
  }
  // Maxima grow by the new level's amount, since ExpLevel was raised above.
  RaiseMaxHP();
  RaiseMaxMana();
  p.HPRegenCount = 0;
  p.ManaRegenCount = 0;
  DrawHPBar();
  DrawManaBar();
  ShowLabels({{"PlayerLevel", std::to_string(p.ExpLevel), {}}, {"PlayerTitle", TitleOf(p.ExpLevel), {}}});
  PickNewSpells(shown);
}

}  // namespace

void GainLevel() { RiseLevel(true); }

void GainLevelQuietly() { RiseLevel(false); }

void RaiseMaxHP() {
  Store16(Player.MaxHitPoints, static_cast<long long>(Player.MaxHitPoints) + RiseForLevel(Player.ExpLevel));
  ShowLabels({{"MaxHP", MaxPointsCaption(Player.MaxHitPoints), {}}});
}

void RaiseMaxMana() {
  Store16(Player.MaxManaPoints, static_cast<long long>(Player.MaxManaPoints) + RiseForLevel(Player.ExpLevel));
  ShowLabels({{"MaxMana", MaxPointsCaption(Player.MaxManaPoints), {}}});
}

void CheckNewSpells() { PickNewSpells(true); }

bool HasForgottenSpell() {
  for (int i = 1; i <= kMaxSpells; ++i)
    if (SpellTable[i].Forgotten) return true;
  return false;
}

void LearnNewSpell() {
  DrawBookList();
  // The book list is redrawn first, so the count reflects the books carried now.
  if (ListRowCount(SpellBooksListView()) == 0) {
    ShowMessage(">You seem to be missing a spell book !", "Brown");
    return;
  }
  if (Player.SpellsToLearn <= 0) {
    ShowMessage(">You have learned all the spells that you can.", "Brown");
    return;
  }
  // The Learn flag, SpellsOpen and the pack rate of Timer1 stay set while the spell screen takes
  // the choice.
  Cmd.Pending.Set(PendingCommand::Learn);
  Screens.SpellsOpen = true;
  MainTimers().Timer1.SetInterval(kTimer1Pack);
  ShowMessage(">Select which spell you wish to learn.", "Brown");
  ShowSpellBookWindow();
}

void UpdateSpellsAllowed() { Player.SpellsAllowed = Player.MaxINT < 7 ? int16_t{0} : Player.ExpLevel; }

}  // namespace vx
