/*
 * Rolls and builds a new character. RollStats keeps its roll in the player record, so
 * InitNewPlayer() can rebuild from RolledStats. InitNewPlayer resets the game state, sets fixed
 * starting values and the rolled stats, derives skills and armour class, then puts the starting
 * dagger in slot 1, worn as the weapon, and the starting book in slot 2 with a pack row. The
 * weight limit, the load and PackFull are set last, once both items are in.
 */
#include "player/new_character.h"

#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "platform/utf8.h"
#include "player/armour_class.h"
#include "player/cells.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/skills.h"

namespace vx {

namespace {

constexpr const char* kStartWeapon = "Dagger (Bodkin)";
constexpr const char* kStartBook = "Beginner's Magik";
constexpr const char* kFirstSpell = "Magic Missile";

std::string Decimal(long long v) { return std::to_string(v); }

void GiveStartWeapon() {
  // FindItemType gives 0, the empty kind row, for a name the tables lack.
  const ItemKind& kind = ItemKinds[FindItemType(kStartWeapon)];
  InvItem& dagger = NewSlotItem(1);
  dagger.Name = dagger.FullName = kStartWeapon;
  dagger.Type = kind.Type;
  dagger.DamRoll = kind.DamRoll;
  dagger.DamSides = kind.DamSides;
  dagger.Passable = kind.Passable;
  dagger.Weight = kind.Weight;
  dagger.Level = kind.Level;
  dagger.Quantity = 1;
  dagger.Identified = true;
  dagger.Value = 10;
  dagger.Used = true;
  // A fresh key, copied to EquipWeapon below, ties the worn weapon to slot 1.
  dagger.ItemKey = NewItemKey();

  EquipWeapon.Name = kStartWeapon;
  EquipWeapon.DamRoll = kind.DamRoll;
  EquipWeapon.DamSides = kind.DamSides;
  EquipWeapon.Type = kind.Type;
  EquipWeapon.ItemKey = dagger.ItemKey;
  const SilhouettePlace place = SilhouettePlaceOf('F');
  DrawOnSilhouette(kStartWeapon, place.X, place.Y);
}

void GiveStartBook() {
  const ItemKind& kind = ItemKinds[FindItemType(kStartBook)];
  // Unlike the dagger, the book gets a CurInv row; NewInvRow is its number.
  ListRow& row = CurInv.Add();
  NewInvRow = CurInv.Count();
  row.Text = kStartBook;
  // The key goes in whether or not the picture exists: without it the row
  // would stay unlinked to its slot.
  row.Icon = row.SmallIcon = ItemIconFor(kStartBook);
  row.SubItem(kKeySubItem) = NewItemKey();

  InvItem& book = NewSlotItem(2);
  book.Name = book.FullName = kStartBook;
  book.Type = kind.Type;
  book.Passable = kind.Passable;
  book.Weight = kind.Weight;
  book.Quantity = 1;
  book.Identified = true;
  book.Value = 20;
  // The slot takes the row's key, so row and slot 2 find each other.
  book.ItemKey = row.SubItem(kKeySubItem);
}

// The roll is kept with the player until the character is made from it.
void KeepRoll(const StatRoll& r) {
  Player.RolledSTR = r.STR;
  Player.RolledINT = r.INT;
  Player.RolledWIS = r.WIS;
  Player.RolledDEX = r.DEX;
  Player.RolledCON = r.CON;
  Player.RolledCHA = r.CHA;
}

}  // namespace

StatRoll RollStats() {
  StatRoll r;
  // Each stat is a fixed base plus RandomInt's part, kept in 16 bits; the roll is stored before it
  // is returned.
  r.STR = Clamp16(RandomInt(5) + 7);
  r.INT = Clamp16(RandomInt(7) + 10);
  r.WIS = Clamp16(RandomInt(7) + 8);
  r.DEX = Clamp16(RandomInt(6) + 8);
  r.CON = Clamp16(RandomInt(6) + 8);
  r.CHA = Clamp16(RandomInt(7) + 7);
  KeepRoll(r);
  return r;
}

StatRoll RolledStats() {
  return {Player.RolledSTR, Player.RolledINT, Player.RolledWIS, Player.RolledDEX, Player.RolledCON, Player.RolledCHA};
}

// Rebuilds from the stored name and roll.
void InitNewPlayer() { InitNewPlayer(std::string(Player.CharName), RolledStats()); }

void InitNewPlayer(std::string_view Name, const StatRoll& roll) {
  // The name is cut to the byte count PrefixBytes gives for kMaxCharNameLength, and this copy is
  // made before Resets.Game runs, so the reset cannot empty it; KeepRoll stores the roll again
  // after the reset.
  const std::string name(Name.substr(0, PrefixBytes(Name, kMaxCharNameLength)));
  // A character made after a death inherits nothing: no curse, buff, potion
  // timer, learning state, worn item or pending command of the one before.
  // The turn count goes on from where the game left it (0 after a death).
  const int32_t turn = World.Turn;
  if (Resets.Game) Resets.Game();
  World.Turn = turn;
  Player.CharName = name;
  KeepRoll(roll);

  Player.WalkFrame = NamedTiles.WizardDown1;
  World.PlayerDeadFlag = false;

  Player.ExpLevel = 1;
  Player.ExpPoints = 0;
  Player.PlayerSpeed = 11;
  Player.GoldPieces = 20;

  // Current stats start equal to their maxima, both from the roll.
  Player.MaxSTR = roll.STR;
  Player.MaxINT = roll.INT;
  Player.MaxWIS = roll.WIS;
  Player.MaxDEX = roll.DEX;
  Player.MaxCON = roll.CON;
  Player.MaxCHA = roll.CHA;
  Player.STR = Player.MaxSTR;
  Player.DEX = Player.MaxDEX;
  Player.INT = Player.MaxINT;
  Player.WIS = Player.MaxWIS;
  Player.CON = Player.MaxCON;
  Player.CHA = Player.MaxCHA;

  Player.HitPoints = Player.MaxHitPoints = 12;
  Player.ManaPoints = Player.MaxManaPoints = 3;
  Player.Luck = 4;
  Player.SavingBase = 36;
  Player.PerceptionBase = 20;
  Player.SpellsKnown = 1;
  // Every spell is cleared first; only spell 1 is marked learned and the first LearnedSpells entry
  // names kFirstSpell, matching SpellsKnown 1.
  for (SpellInfo& s : SpellTable) s.Learned = s.Forgotten = false;
  SpellTable[1].Learned = true;
  LearnedSpells[1] = kFirstSpell;
  // A learn choice pending from before is dropped.
  Cmd.Pending.Clear(PendingCommand::Learn);

  // Skills come from the stats just set.
  UpdateSkills();
  // The slots are empty here, so this is the bare 9.
  UpdateAC();

  ShowLabels(PlayerStatusLabels());
  if (PlayerScreens.LetEventsRun) PlayerScreens.LetEventsRun();
  if (PlayerScreens.PaintFullBars) PlayerScreens.PaintFullBars();

  // The dagger takes slot 1, the book slot 2.
  GiveStartWeapon();
  GiveStartBook();

  // Both items are in before the limit and load are computed, so the load counts them; PackFull is
  // true only when no slot is free.
  UpdateMaxWeight();
  CalcPackWeight();
  PackFull = !HasFreeSlot();
}

// The status panel's labels: the six stats show their maxima in white, the rest in the default
// colour ({}).
std::vector<LabelText> PlayerStatusLabels() {
  const Color white{255, 255, 255};
  return {
      {"PlayerName", Player.CharName, {}},
      {"PlayerLevel", Decimal(Player.ExpLevel), {}},
      {"PlayerTitle", TitleOf(Player.ExpLevel), {}},
      {"Exp", Decimal(Player.ExpPoints), {}},
      {"Str", Decimal(Player.MaxSTR), white},
      {"Int", Decimal(Player.MaxINT), white},
      {"Wis", Decimal(Player.MaxWIS), white},
      {"Dex", Decimal(Player.MaxDEX), white},
      {"Con", Decimal(Player.MaxCON), white},
      {"Cha", Decimal(Player.MaxCHA), white},
      {"CurHP", Decimal(Player.HitPoints), {}},
      {"MaxHP", MaxPointsCaption(Player.MaxHitPoints), {}},
      {"CurMana", Decimal(Player.ManaPoints), {}},
      {"MaxMana", MaxPointsCaption(Player.MaxManaPoints), {}},
      {"AC", Decimal(Player.ArmourClass), {}},
      {"Gold", Decimal(Player.GoldPieces), {}},
  };
}

}  // namespace vx
