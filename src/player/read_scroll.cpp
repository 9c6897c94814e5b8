/*
 * Carries out the read command on the selected pack row. After checking that the row is a scroll,
 * it takes the kind after "of" in the full name and runs the first matching entry of a kind table.
 * Most kinds run an effect sourced from the scroll, use it up and close the pack screen, each in
 * its own order. Identify, Remove Curse and the aimed kinds set a pending command that a later key
 * finishes. Word-of-Recall and Teleport Level rebuild the level and look for a free floor square
 * for the player.
 */
#include <algorithm>
#include <string>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/builder.h"
#include "dungeon/feature_calls.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "magic/effects.h"
#include "magic/scroll_effects.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "player/armour_class.h"
#include "player/cells.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/minimap.h"
#include "render/playfield.h"

namespace vx {

namespace {

// Draws for a random arrival before the player is left on the square the
// level builder chose.
constexpr int kMaxArrivalDraws = 5000;
// Teleport Level keeps the new depth within 1..25.
constexpr int16_t kDeepestDepth = 25;

void UseUp() { RemoveFromCurInv(); }

void Close() {
  SetPackPrompt("");
  HideInventory();
}

void UseUpAndClose() {
  UseUp();
  Close();
}

void ShowDepth() { ShowLabels({{"Depth", std::to_string(World.CurrentDepth), {}}}); }

// A paved square (x 11..100, y 11..60) where nothing stands; after too many
// draws the builder's square stays.
void RandomArrival() {
  for (int tries = 0; tries < kMaxArrivalDraws; ++tries) {
    const int16_t x = static_cast<int16_t>(10 + RandomInt(90));
    const int16_t y = static_cast<int16_t>(10 + RandomInt(50));
    // Only slab floor is offered to the free-square test.
    if (Level.LevelMap(x, y).TileID != NamedTiles.SlabFloor) continue;
    // CheckSquareFree reads the square from Gen and answers in BuildCells.FreeSquareAnswer, so
    // these two must be set first.
    Gen.FreeSquareX = x;
    Gen.FreeSquareY = y;
    CheckSquareFree();
    if (BuildCells.FreeSquareAnswer != "Yes") continue;
    // The previous square is set equal to the new one.
    Player.PrevPlayerX = x;
    Player.PrevPlayerY = y;
    PlacePlayer(x, y);
    return;
  }
}

void WordOfRecall() {
  // Any depth but the town's 0 goes up to the town. From the town the scroll goes down to
  // DeepestDepth: for example, 0 with a deepest depth of 12 becomes 12.
  const bool up = World.CurrentDepth != 0;
  World.CurrentDepth = up ? int16_t{0} : Player.DeepestDepth;
  ShowDepth();
  ShowMessage(up ? ">You feel yourself drawn upwards." : ">You feel yourself drawn downwards.", "Brown");
  // The pending read is cleared and the pack screen shut before the level is rebuilt.
  Cmd.Pending.Clear(PendingCommand::Read);
  Screens.InventoryOpen = false;
  Close();
  Arrival.RecentreTeleport = true;
  // Going up, only RecallArrival is set before the build, and no random square is drawn.
  if (up) Arrival.RecallArrival = true;
  ResetDisplayFlags();
  FeatureCalls.BuildLevel();
  if (!up) RandomArrival();
  PlaySound("Teleport");
  MakePlayfield();
  // RecentreTeleport stays set from before the build until the new playfield has been made.
  Arrival.RecentreTeleport = false;
  PackCalls.BeamMeDown();
  // The scroll is removed only after the screen has closed and the new level stands.
  UseUp();
  Wait(1000);
}

void TeleportLevel() {
  Close();
  Wait(1000);
  // RandomInt(2) is 1 or 2, so the depth moves by -1 or +1: 5 becomes 4 or 6. From 1 the step up
  // clamps back to 1, and from 25 the step down clamps back to 25.
  const long long depth = World.CurrentDepth - 3 + 2 * static_cast<long long>(RandomInt(2));
  // Nothing lies above the first level or below the last.
  World.CurrentDepth = static_cast<int16_t>(std::clamp<long long>(depth, 1, kDeepestDepth));
  ResetDisplayFlags();
  // Built with the player on its arrival square, where a random arrival that
  // finds no square leaves them.
  FeatureCalls.BuildLevel();
  // RecentreFall is set only after the build, and stays set through the arrival, the playfield and
  // the depth label.
  Arrival.RecentreFall = true;
  RandomArrival();
  MakePlayfield();
  BlitPrimSurf();
  PlaySound("Teleport");
  ShowDepth();
  Arrival.RecentreFall = false;
  UseUp();
}

// The worn item's pack slot by its key; 0 when no carried slot holds it.
int WornSlot(const EquipSlot& worn) {
  // This overwrites PlayerItemKey. The enchant functions therefore save the scroll's key and put
  // it back before the scroll is used up.
  PlayerItemKey = worn.ItemKey;
  InvIndexNum = CarriedSlotOfKey();
  return InvIndexNum;
}

// The member pointers choose which bonus rises, to-hit or to-damage, in both the pack slot and the
// worn copy. A worn weapon of a weapon type, with its pack slot, is needed; otherwise the scroll
// is used up with no effect.
void EnchantWeapon(int16_t InvItem::*bonus, int16_t EquipSlot::*worn) {
  const std::string scrollKey = PlayerItemKey;
  if (!EquipWeapon.Name.empty() && IsWeaponType(EquipWeapon.Type)) {
    const std::string base = StripBonus(EquipWeapon.Name);
    if (const int s = WornSlot(EquipWeapon)) {
      InvItem& it = Inventory[s];
      // A cursed weapon only gives the message and is left unchanged, and the scroll is still used
      // up.
      if (it.Cursed) {
        ShowMessage(">Your weapon suddenly heats up!", "Red");
      } else {
        Store16(it.*bonus, static_cast<long long>(it.*bonus) + 1);
        // The name is rebuilt from the stripped base with both bonuses. A "Dagger (+1) (+3)"
        // enchanted to-hit becomes "Dagger (+2) (+3)" and is worth 50 more.
        it.Name = base + " (+" + std::to_string(it.PTH) + ")" + " (+" + std::to_string(it.PTD) + ")";
        Store16(it.Value, static_cast<long long>(it.Value) + 50);
        it.FullName = it.Name;
        EquipWeapon.*worn = it.*bonus;
        EquipWeapon.Name = it.Name;
        ShowMessage(">Your weapon glows strangely for a short while.", "Red");
      }
    }
  }
  PlayerItemKey = scrollKey;
  UseUpAndClose();
}

void EnchantArmour() {
  const std::string scrollKey = PlayerItemKey;
  if (!EquipArmor.Name.empty()) {
    const std::string base = StripBonus(EquipArmor.Name);
    if (const int s = WornSlot(EquipArmor)) {
      // There is no curse test here: the armour's PAC always rises by 1.
      InvItem& it = Inventory[s];
      Store16(it.PAC, static_cast<long long>(it.PAC) + 1);
      const std::string named = base + " (+" + std::to_string(it.PAC) + ")";
      // An unidentified armour keeps its Name and Value, but its FullName still gets the new
      // bonus.
      if (it.Identified) {
        it.Name = named;
        Store16(it.Value, static_cast<long long>(it.Value) + 50);
      }
      it.FullName = named;
      EquipArmor.PAC = it.PAC;
      // The worn copy takes the slot's Name, which is the unchanged name when the armour is
      // unidentified. UpdateAC then counts the new PAC.
      EquipArmor.Name = it.Name;
      UpdateAC();
      ShowMessage(">Your armor glows strangely for a short while.", "Red");
    }
  }
  PlayerItemKey = scrollKey;
  UseUpAndClose();
}

// The effect, set off by the scroll in the player's hands.
void Run(Effect effect, int16_t distance = 0) {
  EffectArgs a = PlayerEffect(EffectSource::Scroll);
  // Distance stays 0 unless a caller passes one: 14 for Phase Door and 20 for Teleport.
  a.Distance = distance;
  RunEffect(effect, a);
}

void Detect(Effect detection) {
  // The detection range is set before the effect runs.
  ScrollFx.SpellRange = 12;
  Run(detection);
  UseUpAndClose();
}

void Aimed(const char* prompt, const std::string& kind) {
  // The scroll is gone and the pack closed before the aim is asked for. The remembered kind is
  // what the later direction key works with.
  UseUpAndClose();
  Cmd.Pending.Set(PendingCommand::ScrollAim);
  ShowMessage(prompt, "Brown");
  PlaySound("EventHigh");
  ScrollFx.PendingScrollName = kind;
}

struct ScrollKind {
  const char* Kind;
  void (*Read)(const std::string& kind);
};

// In the order the kinds are tested; the first that matches is used.
const ScrollKind kScrolls[] = {
    {"Identify",
     [](const std::string&) {
       // The scroll is neither used up nor closed here. The pack stays open for choosing the item,
       // and ProcessRead clears this pending command at the start of the next read.
       SetPackPrompt("*IDENTIFY* - Which Item ?");
       Cmd.Pending.Set(PendingCommand::Identify);
       Wait(1000);
     }},
    {"Light",
     [](const std::string&) {
       Run(Effect::LightArea);
       UseUpAndClose();
     }},
    {"Phase Door",
     [](const std::string&) {
       Run(Effect::TeleportPlayer, 14);
       UseUpAndClose();
     }},
    {"Magic Mapping",
     [](const std::string&) {
       ShowMessage(">You feel more aware of your surroundings.", "Brown");
       PlaySound("EventLow");
       View.WholeMapKnown = true;
       DrawMiniMap();
       UseUpAndClose();
     }},
    {"Treasure Detection", [](const std::string&) { Detect(Effect::DetectTreasure); }},
    {"Object Detection", [](const std::string&) { Detect(Effect::DetectObjects); }},
    {"Detect Invisible",
     [](const std::string&) {
       ScrollFx.SpellRange = 12;
       // The invisible-only limit holds only for this one detection and is turned off afterwards.
       ScrollFx.DetectInvisibleOnly = true;
       Run(Effect::DetectMonsters);
       UseUpAndClose();
       ScrollFx.DetectInvisibleOnly = false;
     }},
    {"Luck",
     [](const std::string&) {
       // Luck is set to 6..15, replacing its old value.
       Player.Luck = static_cast<int16_t>(5 + RandomInt(10));
       ShowMessage(">You feel like taking a chance.", "Brown");
       UseUpAndClose();
     }},
    {"Word-of-Recall", [](const std::string&) { WordOfRecall(); }},
    {"Enchant Weapon To-Hit", [](const std::string&) { EnchantWeapon(&InvItem::PTH, &EquipSlot::PTH); }},
    {"Enchant Weapon To-Dam", [](const std::string&) { EnchantWeapon(&InvItem::PTD, &EquipSlot::PTD); }},
    {"Enchant Armor", [](const std::string&) { EnchantArmour(); }},
    {"Remove Curse",
     [](const std::string&) {
       SetPackPrompt("*REMOVE CURSE* - Which Item ?");
       Cmd.Pending.Set(PendingCommand::RemoveCurse);
       Wait(1000);
     }},
    {"Summon Monster",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::SummonMonsters);
       PlaySound("EventLow");
     }},
    {"Teleport",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::TeleportPlayer, 20);
     }},
    {"Teleport Level", [](const std::string&) { TeleportLevel(); }},
    {"Monster Confusion",
     [](const std::string&) {
       // Unlike most kinds, this closes the screen before the effect and uses the scroll up after
       // it.
       PlaySound("Confusion");
       Close();
       Run(Effect::ConfuseMonsters);
       UseUp();
     }},
    {"Fyl's Eye",
     [](const std::string&) {
       View.WholeMapKnown = true;
       Close();
       DrawMiniMap();
       ShowMessage(">You suddenly see your map complete itself !", "Red");
       UseUp();
     }},
    {"Sleep Monster",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::SleepMonsters);
     }},
    {"Trap Detection",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::LocateTraps);
     }},
    {"Door/Stair Location",
     [](const std::string&) {
       UseUpAndClose();
       PlaySound("EventHigh");
       Run(Effect::ShowStairsOnMap);
     }},
    {"Aggravate Monster",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::HasteMonsterBeam);
     }},
    {"Trap Creation",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::CreateTraps);
     }},
    {"Trap/Door Destruction",
     [](const std::string& kind) { Aimed(">This is a Trap/Door Destruction Scroll - Aim and Fire - Dir ?", kind); }},
    {"Door Creation", [](const std::string& kind) { Aimed(">This is a Create Door Scroll - Aim and Fire - Dir ?", kind); }},
    {"Darkness",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::DarkenRoom);
     }},
    {"Create Food",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::CreateFood);
     }},
    {"Summon Undead",
     [](const std::string&) {
       UseUpAndClose();
       Run(Effect::SummonUndead);
     }},
    {"Dispel Undead", [](const std::string&) { UseUpAndClose(); }},
    {"Curse Weapon", [](const std::string&) { UseUpAndClose(); }},
    {"*Enchant Armor*", [](const std::string&) { UseUpAndClose(); }},
    {"Curse Armor", [](const std::string&) { UseUpAndClose(); }},
    {"Recharging", [](const std::string&) {}},
    {"*Enchant Weapon*", [](const std::string&) { UseUpAndClose(); }},
    {"Protection from Evil", [](const std::string&) { UseUpAndClose(); }},
    {"Genocide", [](const std::string&) { UseUpAndClose(); }},
    {"Rune of Protection", [](const std::string&) { UseUpAndClose(); }},
    {"Mass Genocide", [](const std::string&) { UseUpAndClose(); }},
    {"*Destruction*", [](const std::string&) { UseUpAndClose(); }},
};

void Read(const ListRow& row) {
  // The whole row text is used as the name, quantity included, unlike quaffing.
  const std::string name = row.Text;
  IDItemRefNum = SelectedInvRow;
  CurInvType = GetInvTypeByName(name);
  PlayerItemKey = row.SubItem(kKeySubItem);
  // For anything but a scroll: show the refusal, wait, drop the pending read and close. The item
  // stays in the pack.
  if (CurInvType != "Scroll") {
    SetPackPrompt("You cannot read that !");
    Wait(1000);
    Cmd.Pending.Clear(PendingCommand::Read);
    Close();
    return;
  }
  const std::string kind = NameAfterOf(GetInvFullNameByKey(name));
  // A kind with no entry does nothing here. The scroll stays and the screen stays open.
  for (const ScrollKind& s : kScrolls) {
    if (kind == s.Kind) {
      s.Read(kind);
      return;
    }
  }
}

}  // namespace

void ProcessRead() {
  // Any aim, identify or recall state left over from an earlier scroll is cleared before this
  // read.
  Cmd.Pending.Clear(PendingCommand::ScrollAim);
  Cmd.Pending.Clear(PendingCommand::Identify);
  Arrival.RecallArrival = false;
  IDItemRefNum = 0;
  PlayerItemKey.clear();
  if (const ListRow* row = CurInv.Row(SelectedInvRow)) Read(*row);
  // The pending read is cleared in every case, even when no row was selected.
  Cmd.Pending.Clear(PendingCommand::Read);
}

}  // namespace vx
