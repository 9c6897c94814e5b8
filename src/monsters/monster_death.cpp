/*
 * Handles a monster's death and what it leaves behind. KillCurrentMonster stops on a monster
 * already marked "Dead" and queues the victory for one whose Def holds "WTG". Otherwise it lays a
 * corpse or remains, rolls treasure through MonsterDropsTreasure, takes the monster off the map
 * and pays experience, possibly with a level. The treasure count comes from the MaxGoldObj dice
 * read by ParseDropDice. DropClasses turns that count into a class per drop, and GenerateTreasure
 * reads it from the shared Loot.DropKind and Loot.TreasureSource.
 */
#include "monsters/monster_death.h"

#include <cstdio>
#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/level.h"
#include "dungeon/loot.h"
#include "dungeon/objects.h"
#include "magic/effects.h"
#include "monsters/cells.h"
#include "monsters/services.h"
#include "monsters/turn.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/item_names.h"
#include "player/level_gain.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/story.h"

namespace vx {

namespace {

// The match is exact and case-sensitive; any other name gives nullptr, and the caller then falls
// back to RemainsOf.
const char* CorpseOf(const std::string& name) {
  static const struct {
    const char* Monster;
    const char* Corpse;
  } kCorpses[] = {
      {"Kobold", "Dead Kobold"},
      {"Orc", "Dead Orc"},
      {"Orc Warrior", "Dead Orc"},
      {"Hok-Bar Orc", "Dead Orc"},
      {"Novice Rogue", "Dead Rogue"},
      {"Novice Priest", "Dead Rogue"},
      {"Novice Warrior", "Dead Rogue"},
      {"Pitiful Looking Beggar", "Dead Rogue"},
      {"Mangy-Looking Leper", "Dead Rogue"},
      {"Blubbering Idiot", "Dead Rogue"},
      {"Happy, Singing Drunk", "Dead Rogue"},
      {"Servant", "Dead Rogue"},
      {"Squint-Eyed Rogue", "Dead Rogue"},
      {"Mean Looking Mercenary", "Dead Rogue"},
      {"Battle-Scarred Veteran", "Dead Rogue"},
      {"Novice Mage", "Dead Mage"},
  };
  for (const auto& c : kCorpses)
    if (name == c.Monster) return c.Corpse;
  return nullptr;
}

// What any other monster leaves; nullptr for a mushroom.
const char* RemainsOf(const Monster& m) {
  // A result above 0 means found and 0 means absent. Bones are tested first, so a Zombie whose Def
  // holds "HSM" still leaves Bones.
  if (InStrNoCase(m.Name, "Zombie") > 0 || InStrNoCase(m.Name, "Skeleton") > 0) return "Bones";
  if (InStrNoCase(m.Def, "HSM") > 0) return "Mud";
  if (InStrNoCase(m.Name, "Mushroom") == 0) return "Blood";
  return nullptr;
}

void LayObject(const std::string& name, const Monster& m) {
  LayKindObject(name, m.LevelX, m.LevelY, m.PlayfieldX, m.PlayfieldY, m.TileUnder);
}

void LeaveMap(Monster& m) {
  // Zeroed coordinates and the "Dead" state take it off the map, and MonsterDied flags the death
  // for the turn code.
  m.PlayfieldX = m.PlayfieldY = 0;
  m.LevelX = m.LevelY = 0;
  m.State = "Dead";
  MonsterTurn.MonsterDied = true;
}

// -1 marks a non-digit.
int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace

std::optional<DropDice> ParseDropDice(std::string_view text) {
  const std::string whole(text);
  // The last comma splits the dice from the percent.
  const size_t comma = whole.rfind(',');
  const std::string dice = Trim(whole.substr(0, comma));
  // The dice must be exactly digit, d, digit after trimming. "2d3,50" gives N 2, M 3 and Percent
  // 50, while "10d2" is refused.
  if (dice.size() != 3 || (dice[1] != 'd' && dice[1] != 'D')) return std::nullopt;
  DropDice d;
  d.N = DigitValue(dice[0]);
  d.M = DigitValue(dice[2]);
  if (d.N < 0 || d.M < 0) return std::nullopt;
  if (comma == std::string::npos) return d;
  const std::string percent = Trim(whole.substr(comma + 1));
  // One or two digits only: "2d3,100" and a bare trailing comma are refused.
  if (percent.empty() || percent.size() > 2) return std::nullopt;
  for (char c : percent) {
    if (DigitValue(c) < 0) return std::nullopt;
    d.Percent = d.Percent * 10 + DigitValue(c);
  }
  d.HasPercent = true;
  return d;
}

void MonsterDropsTreasure() {
  const std::string text = CurMonst().MaxGoldObj;
  // Only a text that trims to "0" means no treasure.
  if (Trim(text) == "0") return;
  Loot.TreasureSource = "Monster";
  const std::optional<DropDice> dice = ParseDropDice(text);
  if (!dice) {
    // A fault of the game data: the monster drops nothing rather than guess.
    std::fprintf(stderr, "Vexholm: monster \"%s\" has MaxGoldObj \"%s\", not like 1d2 or 2d3,50; it drops nothing\n",
                 CurMonst().Name.c_str(), text.c_str());
    return;
  }
  int drops = RollDice(dice->N, dice->M);
  // The percent adds at most one more drop. With "2d3,50", a roll of 4 and a percent draw under 50
  // give 5 drops.
  if (dice->HasPercent && RandomInt(100) < dice->Percent) ++drops;
  // Set once, before the loop, for every GenerateTreasure call.
  Gen.ItemDrawLimit = CountItemsUpToMonsterLevel();
  for (const std::string& lootClass : DropClasses(drops, CurMonst().Carries)) {
    // An empty class skips that drop without calling GenerateTreasure.
    if (lootClass.empty()) continue;
    Loot.DropKind = lootClass;
    GenerateTreasure();
  }
}

std::vector<std::string> DropClasses(int drops, std::string_view carries) {
  std::vector<std::string> classes;
  // Zero or fewer drops give an empty list. Carries "GO" with 3 drops gives Gold, Object, Object.
  for (int d = 1; d <= drops; ++d) {
    // The first drop is spent on gold even for a monster that carries none.
    if (d == 1)
      classes.push_back(InStrNoCase(carries, "G") > 0 ? "Gold" : "");
    else
      classes.push_back(InStrNoCase(carries, "O") > 0 ? "Object" : "");
  }
  return classes;
}

void KillCurrentMonster() {
  Monster& dying = CurMonst();
  // A monster is killed once: a second call would pay its experience again.
  if (dying.State == "Dead") return;
  // The message must name this monster, not the last one asked about.
  MonsterKnown();

  // Such a monster leaves no corpse, drops nothing and pays no experience. The victory is queued
  // only once, however many such deaths follow.
  if (InStrNoCase(dying.Def, "WTG") > 0) {
    if (!Combat.VictoryQueued) {
      Combat.VictoryQueued = true;
      RunWhenUnwound(VictoryScreen);
    }
    LeaveMap(dying);
    return;
  }

  if (const char* corpse = CorpseOf(dying.Name)) {
    // A corpse needs only an empty square, whatever Multiply, Invisible or the tile under it say.
    if (!ObjectAtXY(dying.LevelX, dying.LevelY)) LayObject(corpse, dying);
  } else if (!dying.Multiply && !dying.Invisible && !ObjectAtXY(dying.LevelX, dying.LevelY) &&
             !IsDoorwayOrStairs(dying.TileUnder)) {
    if (const char* remains = RemainsOf(dying)) LayObject(remains, dying);
  }

  // A Carries of "0" skips treasure entirely.
  if (dying.Carries != "0") {
    Loot.TreasureSource = "Monster";
    MonsterDropsTreasure();
  }

  // The drops may have grown the lists: look the monster up again.
  Monster& m = CurMonst();
  LeaveMap(m);
  if (SpellFx.CurrentEffect != "Stinking Cloud") ShowMessage(">" + Combat.MonsterDisplayName + " dies in a fit of agony.", "Red");

  // Experience is the kill value times the monster's level, over the player's level (at least 1),
  // rounded half to even. 10 × 5 over level 4 is 12.5, which gives 12.
  const long long worth = static_cast<long long>(m.ExpForKill) * m.Level;
  const int16_t level = Player.ExpLevel >= 1 ? Player.ExpLevel : 1;
  const long long gain = static_cast<long long>(RoundHalfEven(static_cast<double>(worth) / level));
  Player.ExpPoints = Clamp32(static_cast<long long>(Player.ExpPoints) + gain);
  ShowLabels({{"Exp", std::to_string(Player.ExpPoints), {}}});

  // A kill seen only as "It" still marks the kind known.
  if (Combat.MonsterDisplayName == "It") MarkMonsterKnown();
  // One level a kill; level 40 has no next threshold.
  if (Player.ExpPoints > NextLevelExp(Player.ExpLevel)) {
    PlaySound("PlayerGainsLevel");
    GainLevel();
  }
}

}  // namespace vx
