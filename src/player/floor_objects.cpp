/*
 * Picks objects up from the floor into the pack and drops pack items back onto it, keeping CurInv
 * rows, Inventory slots and level objects in step. A pick-up adds a row with a fresh key, then
 * fills a free slot from the object through the CurObjIndex and NewInvRow cells, so the row must
 * be keyed first. Taken objects stay in the list at map position 0.
 */
#include "player/floor_objects.h"

#include "core/random.h"
#include "core/state.h"
#include "core/numbers_text.h"
#include "dungeon/objects.h"
#include "monsters/turn.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "player/cells.h"
#include "player/item_body.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/pack_commands.h"
#include "player/player.h"
#include "player/screens.h"
#include "render/messages.h"
#include "render/playfield.h"
#include "render/walk.h"
#include "treasure/treasure.h"

namespace vx {

namespace {

// The square next to the player in Direction; false for any other word.
bool Neighbour(const std::string& Direction, int& x, int& y) {
  // On a failed direction, `x` and `y` are left as the caller passed them.
  int dx = 0, dy = 0;
  if (!DirectionDelta(Direction, dx, dy)) return false;
  x = Player.PlayerX + dx;
  y = Player.PlayerY + dy;
  return true;
}

LevelObject* ObjectOf(long long index) {
  auto& list = Level.LevelObjectList;
  // Taking a long long lets a negative int16 index, such as -1 for none found, return null.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

bool OneOf(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (s == w) return true;
  return false;
}

// The curse and the level, which a purchase leaves alone.
template <class From, class To>
void CopyCurse(const From& f, To& t) {
  t.DespairFlag = f.DespairFlag;
  t.Aggravation = f.Aggravation;
  t.BlindCurse = f.BlindCurse;
  t.Cursed = f.Cursed;
  t.CurseKind = f.CurseKind;
  t.SpareNumber = f.SpareNumber;
  t.Level = f.Level;
}

// The row's picture: the icon keyed by `text`, else "What?".
void SetPicture(ListRow& row, std::string_view text) { row.Icon = row.SmallIcon = ItemIconFor(text); }

// The row shows the object's name; a magic item whose kind the player knows
// (or that is identified) shows, and from now on is, its full name.
void NameRow(ListRow& row, LevelObject& o) {
  if (!HasMagicKind(o.Type)) {
    row.Text = o.Name;
    return;
  }
  TreasureMagic.TresItemType = o.Type;
  if (IsKindIdentified(o.FullName) || o.Identified) {
    row.Text = o.FullName;
    o.Name = o.FullName;
    o.Identified = true;
  } else {
    row.Text = o.Name;
  }
}

void LeaveMap(LevelObject& o) {
  o.LevelX = o.LevelY = 0;
  o.PlayfieldX = o.PlayfieldY = 0;
}

void TakeGold(LevelObject& o) {
  // Gold always gives at least 3: a pile of Value 1 is raised to 3 before it is added.
  if (o.Value < 3) o.Value = 3;
  // Clamp32 keeps the total within the 32-bit range however large the pile.
  Player.GoldPieces = Clamp32(static_cast<long long>(Player.GoldPieces) + o.Value);
  ShowLabels({{"Gold", std::to_string(Player.GoldPieces), {}}});
  ShowMessage(">You pick up " + std::to_string(o.Value) + " gold.", "Brown");
  PlaySound("Gold");
  LeaveMap(o);
}

void RefuseFullPack() {
  ShowMessage(">You have no more space in your pack.", "Red");
  Cmd.Pending.Clear(PendingCommand::Get);
}

}  // namespace

void RefuseMonsterPickup() {
  static const char* const kRefusals[] = {">Eeew ! It's too ugly !", ">Are you nuts ?!", ">Come on...",
                                          ">Excited, aren't we ?"};
  ShowMessage(kRefusals[RandomInt(4) - 1], "Brown");
}

bool CheckMonsterInDirection(const std::string& Direction) {
  int x = 0, y = 0;
  if (!Neighbour(Direction, x, y)) return false;
  for (const Monster& m : Level.MonsterList) {
    if (m.LevelX == x && m.LevelY == y) {
      RefuseMonsterPickup();
      Cmd.Pending.Clear(PendingCommand::Get);
      return true;
    }
  }
  return false;
}

// Weight counts thousandths of CarriedWeight's unit: an object of weight 2500 adds 2.5. Scrolls,
// gems, gold, rings and amulets are never too heavy.
void CheckTooHeavy(int16_t index) {
  const LevelObject* o = ObjectOf(index);
  if (!o) return;
  const double load = o->Weight / 1000.0 + Player.CarriedWeight;
  if (load > Player.MaxWeight && !OneOf(o->Type, {"Scroll", "Gem", "Gold", "Ring", "Amulet"})) {
    ShowMessage(">You strain your puny muscles to no avail. It is too heavy for you.", "Red");
    Cmd.Pending.Clear(PendingCommand::Get);
  }
}

bool CheckPackSpace(int16_t index) {
  const LevelObject* o = ObjectOf(index);
  // Gold Coins pass by name even with a full pack, since gold takes no slot.
  if (!PackFull || (o && o->Name == "Gold Coins")) return true;
  RefuseFullPack();
  return false;
}

void GetInDirection(const std::string& Direction) {
  PickUpRefused = false;
  if (CheckMonsterInDirection(Direction)) return;
  int x = 0, y = 0;
  if (!Neighbour(Direction, x, y)) return;
  int16_t found = -1;
  const auto& list = Level.LevelObjectList;
  // Only the first object on the square is taken.
  for (size_t i = 0; i < list.size() && found < 0; ++i)
    if (list[i].LevelX == x && list[i].LevelY == y) found = static_cast<int16_t>(i);
  if (found < 0) {
    if (Cmd.GetMode()) {
      ShowMessage(">There is nothing here !", "Brown");
      Cmd.Pending.Clear(PendingCommand::Get);
    }
    return;
  }
  // CheckTooHeavy returns nothing; its refusal only clears the pending Get, which the GetMode test
  // below then sees.
  CheckTooHeavy(found);
  if (!Cmd.GetMode()) return;
  if (!CheckPackSpace(found)) return;
  PickUpObject(found);
  Cmd.Pending.Clear(PendingCommand::Get);
  // Refusals for litter, a full pack or a missing slot skip the redraw, the message and the
  // monsters' turn.
  if (PickUpRefused) return;
  MakePlayfield();
  BlitPrimSurf();
  ShowMessage(">You pick up the " + Level.LevelObjectList[static_cast<size_t>(found)].Name, "Brown");
  PlaySound("PickUp");
  MonstersTurn();
}

void PickUpObject(int16_t index) {
  LevelObject* found = ObjectOf(index);
  if (!found) return;
  LevelObject& o = *found;
  CurObjIndex = index;
  if (OneOf(o.Type, {"Cadaver", "Blood", "Vomit"})) {
    ShowMessage(">Tempting, but no.", "Brown");
    PickUpRefused = true;
    return;
  }
  if (o.Type == "Gold") return TakeGold(o);
  // A row without a slot would lose the item.
  if (!HasFreeSlot()) {
    RefuseFullPack();
    PackFull = true;
    PickUpRefused = true;
    return;
  }
  const bool hadRows = CurInv.Count() > 0;
  CurInv.Add();
  NewInvRow = CurInv.Count();
  ListRow& row = *CurInv.Row(NewInvRow);
  // With earlier rows, the picture is keyed from the stripped base name before NameRow renames the
  // row. With none, it is keyed after, from the name NameRow may have just replaced with FullName.
  if (hadRows) {
    row.Text = o.Name == "Pint of Ale" ? o.Name : BaseName(StripQuantity(o.Name));
    SetPicture(row, row.Text);
    NameRow(row, o);
  } else {
    NameRow(row, o);
    SetPicture(row, BaseName(o.Name));
  }
  // AddObjectToInventory copies its key from this row, so the key must be set before it runs.
  row.SubItem(kKeySubItem) = NewItemKey();
  AddObjectToInventory();
  PackFull = !HasFreeSlot();
  LeaveMap(o);
  CalcPackWeight();
}

void AddObjectToInventory() {
  const LevelObject* o = ObjectOf(CurObjIndex);
  const ListRow* row = CurInv.Row(NewInvRow);
  const int16_t slot = FirstFreeSlot();
  // Any missing object, row or free slot leaves the pack unchanged, with no message.
  if (!o || !row || !IsPackSlot(slot)) return;
  InvItem& it = NewSlotItem(slot);
  it.FullName = o->FullName;
  CopyItemBody(*o, it);
  CopyCurse(*o, it);
  it.Quantity = 1;
  // Gems are always identified when picked up.
  it.Identified = it.Type == "Gem" ? true : o->Identified;
  it.Name = it.Identified ? o->FullName : o->Name;
  it.ItemKey = row->SubItem(kKeySubItem);
}

// The caller must have added the CurInv row and set NewInvRow first. No curse is copied, and the
// item is identified.
void AddShopItemToInventory(const LevelObject& Stock, std::string_view Name, int16_t Quantity) {
  const ListRow* row = CurInv.Row(NewInvRow);
  const int16_t slot = FirstFreeSlot();
  if (!row || !IsPackSlot(slot)) return;
  InvItem& it = NewSlotItem(slot);
  it.Name = it.FullName = std::string(Name);
  CopyItemBody(Stock, it);
  it.SpareFlag = Stock.SpareFlag;
  it.Quantity = Quantity;
  it.Used = false;
  it.Identified = true;
  it.ItemKey = row->SubItem(kKeySubItem);
}

void DropObject() {
  for (const LevelObject& o : Level.LevelObjectList) {
    // A square holds one object at most, so dropping onto an occupied square is refused.
    if (o.LevelX == Player.PlayerX && o.LevelY == Player.PlayerY) {
      ShowMessage(">There already is an object here !", "Brown");
      Cmd.Pending.Clear(PendingCommand::Drop);
      return;
    }
  }
  const ListRow* row = CurInv.Row(SelectedInvRow);
  if (!row || row->Text.empty()) {
    ShowMessage(">You have nothing to drop !", "Brown");
    return;
  }
  const std::string name = row->Text;
  const std::string base = name == "Pint of Ale" ? name : BaseName(name);
  PlayerItemKey = row->SubItem(kKeySubItem);
  const int16_t slot = CarriedSlotOfKey();
  // A slot of 0 means no carried item has the row's key.
  if (slot == 0) {
    ShowMessage(">Error : could not find item name !!!", "Red");
    return;
  }
  const InvItem& it = Inventory[slot];
  LevelObject& o = Level.LevelObjectList[static_cast<size_t>(AppendObject())];
  o.Name = name;
  o.FullName = it.FullName;
  CopyItemBody(it, o);
  CopyCurse(it, o);
  o.SpareBonus = it.SpareBonus;
  o.Identified = it.Identified;
  // TileUnder keeps the map tile so it can be shown again when the object leaves the square.
  o.TileID = GetTileIndex(base);
  o.TileUnder = Level.LevelMap(Player.PlayerX, Player.PlayerY).TileID;
  o.LevelX = Player.PlayerX;
  o.LevelY = Player.PlayerY;
  o.PlayfieldX = View.PFPlayerX;
  o.PlayfieldY = View.PFPlayerY;
  // Store16 keeps the counter within the 16-bit range.
  Store16(Level.NextObjectIndex, Level.NextObjectIndex + 1);
  RemoveFromCurInv(name);
  ShowMessage(">You drop the " + name + ".", "Brown");
  PlaySound("Thud");
  // One slot has just been freed, so the pack is no longer full.
  PackFull = false;
  CalcPackWeight();
}

}  // namespace vx
