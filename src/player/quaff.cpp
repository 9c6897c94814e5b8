/*
 * Carries out the quaff command on the selected pack row. The item's type decides the path: a
 * potion, an ale, or a refusal. A potion's kind is the part of its full name after "of", and it is
 * matched against a table of kinds with their effects. The first matching kind runs, and an
 * unknown kind gets only the quaff message. Each path ends the same way: the pack prompt is
 * emptied, the pending quaff is cleared and the pack screen is hidden.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "magic/effects.h"
#include "magic/spell_services.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "player/screens.h"
#include "player/stat_changes.h"
#include "render/light.h"
#include "render/messages.h"
#include "render/status_panel.h"

namespace vx {

namespace {

// The most a potion of experience gives at once.
constexpr long long kMaxExperienceGain = 100000;

// A draw of 1..n, as the table writes dn.
long long D(long long n) { return RandomInt(n); }

// Brown is the colour for most potion messages. The harmful kinds pass Yellow or Red.
void Say(const char* text, const char* colour = "Brown") { ShowMessage(text, colour); }

// Heroism and awesomeness raise both the maximum and the current points.
void Emboldened(int16_t& counter, long long turns, long long points) {
  // The turn counter is set, not added to, so a second potion replaces the turns that remain. The
  // points are added to both fields, so 30/40 hit points with Heroism become 40/50.
  Store16(counter, turns);
  Store16(Player.MaxHitPoints, static_cast<long long>(Player.MaxHitPoints) + points);
  Store16(Player.HitPoints, static_cast<long long>(Player.HitPoints) + points);
}

void GainExperience() {
  auto& p = Player;
  // The cap is tested only before the gain, so the last potion below it can carry the total past
  // it.
  if (p.ExpPoints >= p.ExpCap) return;
  const long long gain =
      std::min(static_cast<long long>(RoundHalfEven(p.ExpPoints / 2.0)) + 10, kMaxExperienceGain);
  p.ExpPoints = Clamp32(static_cast<long long>(p.ExpPoints) + gain);
  ShowLabels({{"Exp", std::to_string(p.ExpPoints), {}}});
  Say(">You feel more experienced.");
}

void LoseExperience() {
  const long long fixed = static_cast<long long>(RoundHalfEven(Player.ExpPoints / 5.0));
  const long long drawn = RandomIntLong(Player.ExpPoints);
  // A fixed fifth of the total plus a fifth of a random draw. With 1000 points and a draw of 400,
  // 200 + 80 = 280 points are drained.
  const long long amount = fixed + static_cast<long long>(RoundHalfEven(drawn / 5.0));
  DrainExperience(amount);
  Say(">Your memory becomes cloudy ...");
}

void RestoreLifeLevels() {
  for (const char* stat : {"STR", "INT", "DEX", "CON", "CHA", "WIS"}) RestoreStat(stat);
  Player.HitPoints = Player.MaxHitPoints;
  // The poison message shows only when the potion actually ended a poisoning. Full hit points are
  // given either way.
  if (Player.PoisonedTurns > 0) {
    Player.PoisonedTurns = 0;
    Say(">You feel great !");
  }
  ShowHitPoints();
}

struct PotionKind {
  const char* Kind;
  void (*Effect)();
};

// In the order the kinds are tested; the first that matches is used.
const PotionKind kPotions[] = {
    {"Cure Light Wounds", [] { HealPlayer(7 + D(10)); }},
    {"Cure Serious Wounds", [] { HealPlayer(14 + D(30)); }},
    {"Cure Critical Wounds", [] { HealPlayer(28 + D(60)); }},
    {"Healing",
     [] {
       Player.HitPoints = Player.MaxHitPoints;
       ShowHitPoints();
       Say(">A warm glow spreads throughout your body.");
     }},
    {"Restore Life Levels", RestoreLifeLevels},
    {"Slime Mold Juice", [] { Say(">You feel a bit sick.", "Red"); }},
    {"Weakness",
     [] {
       Say(">You feel faint.", "Yellow");
       // Like the other timed kinds, 3 + D(12) sets the counter to 4..15 turns, replacing any
       // turns that remain.
       Store16(Player.WeakenedTurns, 3 + D(12));
     }},
    {"Poison",
     [] {
       Say(">You feel violently ill. ", "Yellow");
       Store16(Player.PoisonedTurns, 3 + D(7));
     }},
    {"Slowness",
     [] {
       Say(">You feel slowed down. ", "Yellow");
       Store16(Player.SlowedTurns, 3 + D(12));
     }},
    {"Apple Juice", [] { Say(">You no longer feel thirsty."); }},
    {"Water", [] { Say(">You no longer feel thirsty."); }},
    {"Sleep",
     [] {
       Say(">You fall asleep. ", "Yellow");
       Store16(Player.AsleepTurns, 3 + D(12));
     }},
    {"Blindness",
     [] {
       Say(">You are covered by a veil of darkness.", "Yellow");
       Store16(Player.BlindTurns, 3 + D(12));
       // The seen map is stored before the playfield is blanked.
       SaveSeenMap();
       BlindPlayfield();
     }},
    {"Confusion",
     [] {
       Say(">Hey!  This is good stuff!  * Hic *", "Yellow");
       Store16(Player.ConfusedTurns, 3 + D(12));
       // Besides the confusion, this heals 2..7 hit points and adds 3 to Drunkenness.
       HealPlayer(1 + D(6));
       Store16(Player.Drunkenness, Player.Drunkenness + 3);
     }},
    {"Salt Water", [] { Say(">You wish you hadn't."); }},
    {"Haste Self",
     [] {
       Store16(Player.HastedTurns, 3 + D(12));
       Say(">Everything slows down around you.");
     }},
    {"Invulnerability",
     [] {
       Store16(Player.Invulnerable, 10 + D(10));
       Say(">Your skin is covered in scales !");
     }},
    {"Heroism",
     [] {
       Emboldened(Player.HeroismTurns, 25 + D(25), 10);
       Say(">You feel like a hero !");
     }},
    {"Awesomeness",
     [] {
       Emboldened(Player.AwesomenessTurns, 25 + D(25), 20);
       Say(">You feel like a demi-god !");
     }},
    {"Resist Heat",
     [] {
       // Sets the same flag a worn item sets, and pairs it with a counter of 11..20 turns.
       Player.ResistFire = true;
       Store16(Player.ResistFireTurns, 10 + D(10));
     }},
    {"Resist Cold",
     [] {
       Player.ResistCold = true;
       Store16(Player.ResistColdTurns, 10 + D(10));
     }},
    {"Detect Invisible",
     [] {
       Player.SeeInvisible = true;
       Store16(Player.SeeInvisibleTurns, 12 + D(12));
     }},
    {"Slow Poison", [] { Say(">You feel slightly better."); }},
    {"Neutralize Poison",
     [] {
       Say(">The potion makes you vomit!");
       // The vomit effect runs at the player's square, with the potion as its source.
       RunEffect(Effect::DropVomit, PlayerEffect(EffectSource::Potion));
       PlaySound("Vomit");
     }},
    {"Infra-Vision", [] { Say(">There is a tingling sensation around your eyes."); }},
    {"Gain Strength",
     [] {
       RaiseStat("STR", 1, "Perm");
       Say(">You feel more powerful.");
     }},
    {"Restore Strength",
     [] {
       RestoreStat("STR");
       Say(">You feel your strength returning.");
     }},
    {"Gain Intelligence",
     [] {
       RaiseStat("INT", 1, "Perm");
       Say(">You think of a great new idea.");
     }},
    {"Lose Intelligence",
     [] {
       LowerStat("INT", -1, "Perm");
       Say(">Your mind suddendly feels clouded.");
     }},
    {"Restore Intelligence",
     [] {
       RestoreStat("INT");
       Say(">Your mind feels sharper.");
     }},
    {"Gain Wisdom",
     [] {
       RaiseStat("WIS", 1, "Perm");
       Say(">A profound thought crosses your mind.");
     }},
    {"Lose Wisdom",
     [] {
       LowerStat("WIS", -1, "Perm");
       Say(">Your mind obscures for a while.");
     }},
    {"Restore Wisdom",
     [] {
       RestoreStat("WIS");
       Say(">You feel your wisdom returning.");
     }},
    {"Charisma",
     [] {
       RaiseStat("CHA", 1, "Perm");
       // D(2) gives one of the two messages with even odds.
       Say(D(2) == 1 ? ">You're kind of cute aren't you !"
                     : ">Ever thought of posing for chain mail underwear catalogs ?");
     }},
    {"Ugliness",
     [] {
       LowerStat("CHA", -1, "Perm");
       Say(D(2) == 1 ? ">Trolls will now mistake you for a distant relation."
                     : ">Children will now scream upon sight of you.");
     }},
    {"Restore Charisma",
     [] {
       RestoreStat("CHA");
       Say(">You feel your looks coming back.");
     }},
    {"Gain Constitution",
     [] {
       RaiseStat("CON", 1, "Perm");
       Say(">You feel tingly for a moment.");
     }},
    {"Gain Experience", GainExperience},
    {"Gain Dexterity",
     [] {
       RaiseStat("DEX", 1, "Perm");
       Say(">You feel more limber!");
     }},
    {"Restore Dexterity",
     [] {
       RestoreStat("DEX");
       Say(">You feel less clumsy.");
     }},
    {"Restore Constitution",
     [] {
       RestoreStat("CON");
       Say(">You feel your health returning!");
     }},
    {"Lose Experience", LoseExperience},
    {"Restore Mana",
     [] {
       Player.ManaPoints = Player.MaxManaPoints;
       // Redraws the mana the way ShowHitPoints redraws hit points: the label first, then the bar.
       ShowLabels({{"CurMana", std::to_string(Player.ManaPoints), {}}});
       DrawManaBar();
     }},
};

void QuaffPotion(const std::string& name, bool identified) {
  // The kind comes from the item's full name, so it is known here even when the potion is
  // unidentified.
  const std::string kind = NameAfterOf(GetInvFullNameByKey(name));
  // An unidentified potion's message leaves out its kind, but its effect still runs below.
  ShowMessage(identified ? ">You quaff the Potion of " + kind + "." : std::string(">You quaff the Potion."), "Red");
  // At most one effect runs, because the loop stops at the first match.
  for (const PotionKind& p : kPotions) {
    if (kind == p.Kind) {
      p.Effect();
      break;
    }
  }
  // The sound and the removal follow every potion, matched or not.
  PlaySound("Quaffing");
  RemoveFromCurInv(name);
}

void QuaffAle(const std::string& name) {
  PlaySound("Quaffing");
  ShowMessage(">You quaff a pint of Jester's Finest.", "Red");
  HealPlayer(1 + D(3));
  Say(">Hic !");
  PlaySound("Quaffing");
  RemoveFromCurInv(name);
  // Drunkenness is counted after the ale is gone. The fifth ale from sober takes it to 5, which
  // sets ConfusedTurns directly to RandomRange(5, 10).
  Store16(Player.Drunkenness, Player.Drunkenness + 1);
  if (Player.Drunkenness > 4) {
    Say(">You're drunk !", "Yellow");
    Player.ConfusedTurns = RandomRange(5, 10);
  }
}

}  // namespace

void ProcessQuaff() {
  // With no selected row this returns at once. The prompt, the pending quaff and the open screen
  // are then left as they are.
  const ListRow* row = CurInv.Row(SelectedInvRow);
  if (!row) return;
  const std::string name = StripQuantity(row->Text);
  // These shared globals are set before any effect or removal runs.
  PlayerItemKey = row->SubItem(kKeySubItem);
  CurInvType = GetInvTypeByName(name);
  const bool identified = CheckInvID(name);
  if (CurInvType == "Potion")
    QuaffPotion(name, identified);
  else if (CurInvType == "Ale")
    QuaffAle(name);
  else
    Say(">You cannot quaff that !");
  SetPackPrompt("");
  Cmd.Pending.Clear(PendingCommand::Quaff);
  HideInventory();
}

}  // namespace vx
