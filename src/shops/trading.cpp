/*
 * Space on a shop row reaches Trading, which runs Buy or Sell according to the mode the Buy
 * caption shows. Each trade takes two presses: the first asks through SetShopConfirm and sets
 * TradePending, and the second, with TradePending still set, completes the trade or gets a
 * refusal. A purchase pays gold, copies working-list row CurItemIndex into the pack and writes the
 * remaining rows back to the shop's stock. A sale prices the pack item, pays half that price,
 * appends the item to the shop's stock and removes it from the pack.
 */
#include "shops/trading.h"

#include <algorithm>
#include <initializer_list>

#include "core/gamedata.h"
#include "core/random.h"
#include "core/numbers_text.h"
#include "player/cells.h"
#include "player/floor_objects.h"
#include "player/item_names.h"
#include "player/pack.h"
#include "player/player.h"
#include "player/screens.h"
#include "shops/shop_screen.h"
#include "shops/shops.h"
#include "treasure/identify.h"

namespace vx {

namespace {

// This hint sits under each question while it waits; Answer clears it together with TradePending.
constexpr const char* kAskHelp = "Space to confirm - Esc to cancel";

// Who buys what, and what the others say to it: their retort when
// RandomInt(Die) is Hit, else the plain refusal.
struct Buyer {
  // The types are distinct across all entries, so the first entry that lists a type is the one
  // shop that buys it.
  std::initializer_list<std::string_view> Types;
  const char* Shop;
  const char* Retort;
  int Die, Hit;
};
const Buyer kBuyers[] = {
    {{"Ring", "Amulet", "Staff", "Wand", "Book", "Gem"},
     "Magik Shoppe",
     "Take that kind of wretched item somewhere else !",
     2,
     2},
    {{"Scroll", "Potion"}, "Alchemist's", "What would I do with that rubbish ?!?", 2, 2},
    {{"Armor", "Helm", "Shield", "Cloak", "Gloves", "Boots"}, "Armor Shoppe", "Do not test my patience, oaf !", 3, 1},
    {{"Sword", "Pole", "Hafted", "Bow"}, "Armory", "What do you take me for ?", 3, 1},
    {{"Digging", "Spike"}, "General Store", "There's one born every minute.", 3, 1},
};

// No entry names the inn, so ShopBuysType is false there for every type.
const Buyer* BuyerOf(std::string_view type) {
  for (const Buyer& b : kBuyers)
    if (std::find(b.Types.begin(), b.Types.end(), type) != b.Types.end()) return &b;
  return nullptr;
}

// Selling names the kind of these types, which learns it.
bool NamesItsKind(std::string_view type) {
  for (std::string_view t : {"Amulet", "Ring", "Scroll", "Potion", "Wand", "Staff"})
    if (t == type) return true;
  return false;
}

void ShowGold() { ShowLabels({{"Gold", std::to_string(Player.GoldPieces), {}}}); }

// The answer ends the question, whatever it says.
void Answer(const std::string& text) {
  SetShopConfirm(text, "");
  TradePending = false;
}

void Buy() {
  // While the screen buys, row i of ShopList is row i of the working list, so the selected row
  // indexes both; AddBoughtItemToInventory later reads this index.
  Stocks.CurItemIndex = Shops.ShopRow;
  const ListRow* shown = ShopList.Row(Shops.ShopRow);
  const int16_t i = Stocks.CurItemIndex;
  // A missing row, or row 0 (which is never a row), ends quietly and drops any pending question.
  if (!shown || i < 1 || static_cast<size_t>(i) >= CurShopStock.size()) {
    TradePending = false;
    return;
  }
  if (!TradePending) {
    SetShopConfirm("Do you wish to purchase " + shown->Text + " ?", kAskHelp);
    TradePending = true;
    return;
  }
  const LevelObject& row = CurShopStock[static_cast<size_t>(i)];
  // The pack itself says whether the item has a place: no gold is paid for
  // an item that cannot be taken.
  if (!HasFreeSlot()) return Answer("Your pack is full !");
  // The row's weight is divided by 1000 before it is compared with the pack's load, so a weight of
  // 30 adds 0.03.
  if (static_cast<double>(row.Weight) / 1000.0 + Player.CarriedWeight > Player.MaxWeight)
    return Answer("It is too heavy for you !");
  // A negative value is treated as free, so a purchase never gives gold.
  const long long price = std::max<long long>(0, row.Value);
  // With 40 gold and a price of 50, 40 - 50 = -10, so the purchase is refused.
  if (Player.GoldPieces - price < 0) return Answer("You do not have enough gold !");
  Player.GoldPieces = Clamp32(Player.GoldPieces - price);
  ShowGold();
  SetShopConfirm("", "");
  // The name is captured before the row leaves ShopList, because the new pack row is named from
  // it.
  Shops.BoughtItemName = shown->Text;
  AddBoughtItemToInventory();
  // The inn's row stays, so its ale never runs out.
  if (Shops.ShopName != kInnName) {
    ShopList.Remove(Shops.ShopRow);
    SetShopColumnWidth();
  }
  // This writes the remaining rows back to the stock; false keeps the selection where it was.
  StoreShopList();
  TradePending = false;
  ShowShopList(false);
}

void Sell() {
  // The flag is reset on every press so that a previous sale's pricing does not carry over.
  Shops.SaleValueFromKind = false;
  const ListRow* shown = ShopList.Row(Shops.ShopRow);
  if (!shown) return;
  Shops.SellingItemName = shown->Text;
  // The key in the row's sub-item finds the pack slot, so a row and its item match even after the
  // pack has changed.
  PlayerItemKey = shown->SubItem(kKeySubItem);
  // A row whose item the pack no longer holds: the look-up's red line, and
  // nothing is sold.
  const int16_t slot = GetInvRefNum();
  if (!IsPackSlot(slot)) {
    TradePending = false;
    return;
  }
  const InvItem& item = Inventory[slot];
  SaleItemType = item.Type;
  if (item.Cursed && item.Identified) return SetShopConfirm("Take that filth somewhere else !", "");
  if (!ShopBuysType(Shops.ShopName, SaleItemType)) return SetShopConfirm(RefusalFor(SaleItemType), "");
  // An identified item sells for its own value; otherwise the item kind found from the shown name
  // sets the price, and a name that matches no kind prices 0.
  if (CheckInvID()) {
    Shops.SaleValue = GetInvValueByKey();
  } else {
    Shops.SaleValueFromKind = true;
    const int16_t kind = FindItemType(Shops.SellingItemName);
    Shops.SaleValue = IsItemKind(kind) ? ItemKinds[kind].Value : 0;
  }
  // The price is recomputed on each press, so the confirming press sells at the price it just
  // derived.
  if (TradePending) {
    SellItemToShop();
    TradePending = false;
    return;
  }
  SetShopConfirm("Do you wish to sell the " + Shops.SellingItemName + " for " +
                     std::to_string(HalfValue(Shops.SaleValue)) + " GP ?",
                 kAskHelp);
  TradePending = true;
}

// The item sold joins the shop's goods as its last row, at its whole worth.
void OfferSoldItem(const InvItem& item, int16_t worth) {
  std::vector<LevelObject>* stock = StockOf(Shops.ShopName);
  if (!stock) return;
  // The Magik Shoppe pays for gems but never puts them on its shelves.
  if (Shops.ShopName == "Magik Shoppe" && item.Type == "Gem") return;
  // Element 0 must exist before the item is appended, so that the new row is never element 0.
  if (stock->empty()) stock->resize(1);
  LevelObject& row = stock->emplace_back();
  row.Name = item.FullName;
  row.FullName = item.FullName;
  row.ItemKey = item.ItemKey;
  row.Type = item.Type;
  row.Weight = item.Weight;
  row.Passable = item.Passable;
  row.DamRoll = item.DamRoll;
  row.DamSides = item.DamSides;
  row.PTH = item.PTH;
  row.PTD = item.PTD;
  row.PAC = item.PAC;
  row.AC = item.AC;
  row.SpareText = item.SpareText;
  row.Charges = item.Charges;
  row.SpeedBonus = item.SpeedBonus;
  row.SeeInv = item.SeeInv;
  row.Stealthy = item.Stealthy;
  row.Regeneration = item.Regeneration;
  row.SenseRadius = item.SenseRadius;
  row.ResistFire = item.ResistFire;
  row.ResistAcid = item.ResistAcid;
  row.ResistCold = item.ResistCold;
  row.ResistLightning = item.ResistLightning;
  row.ImmuneAcid = item.ImmuneAcid;
  row.ImmuneCold = item.ImmuneCold;
  row.ImmuneFire = item.ImmuneFire;
  row.FreeAction = item.FreeAction;
  row.FeatherFall = item.FeatherFall;
  row.SustainSTR = item.SustainSTR;
  row.SustainINT = item.SustainINT;
  row.SustainWIS = item.SustainWIS;
  row.SustainCON = item.SustainCON;
  row.SustainDEX = item.SustainDEX;
  row.SustainCHA = item.SustainCHA;
  row.SustainAll = item.SustainAll;
  row.ModSTR = item.ModSTR;
  row.ModINT = item.ModINT;
  row.ModCHA = item.ModCHA;
  row.ModCON = item.ModCON;
  row.ModDEX = item.ModDEX;
  row.ModWIS = item.ModWIS;
  row.SearchBonus = item.SearchBonus;
  row.StealthBonus = item.StealthBonus;
  row.SpareFlag = item.SpareFlag;
  row.SlayUndead = item.SlayUndead;
  row.SlayEvil = item.SlayEvil;
  row.SlayAnimal = item.SlayAnimal;
  row.SlayDragon = item.SlayDragon;
  row.FrostBrand = item.FrostBrand;
  if (Shops.ShopName == "Armory") row.FlameTongue = item.FlameTongue;
  // The row keeps the item's whole worth, while the player was paid only half of it.
  row.Value = worth;
  row.Identified = true;
  row.Cursed = false;
}

}  // namespace

bool ShopBuysType(std::string_view shop, std::string_view type) {
  const Buyer* b = BuyerOf(type);
  return b && shop == b->Shop;
}

std::string RefusalFor(std::string_view type) {
  const Buyer* b = BuyerOf(type);
  // This answer is for types that no shop buys.
  if (!b) return "Get out of here !";
  return RandomInt(b->Die) == b->Hit ? b->Retort : "I do not buy such items !";
}

// For example, 5 halves to 2.5 and rounds to 2, while 7 halves to 3.5 and rounds to 4; the result
// is clamped to 32 bits.
int32_t HalfValue(long long value) {
  return Clamp32(static_cast<long long>(RoundHalfEven(static_cast<double>(value) / 2.0)));
}

void Trading() {
  if (ShopBuying())
    Buy();
  else
    Sell();
}

void AddBoughtItemToInventory() {
  const size_t i = static_cast<size_t>(Stocks.CurItemIndex);
  if (i < 1 || i >= CurShopStock.size()) return;
  const std::string& name = Shops.BoughtItemName;
  ListRow& row = CurInv.Add();
  // NewInvRow marks the row just added, which is the last row of the pack list.
  NewInvRow = CurInv.Count();
  // The picture is chosen from the bare item name; the full name, quantity included, is then shown
  // as the row's text.
  row.Text = StripQuantity(BaseName(name));
  row.Icon = row.SmallIcon = ItemIconFor(row.Text);
  row.Text = name;
  row.SubItem(kKeySubItem) = NewItemKey();
  AddShopItemToInventory(CurShopStock[i], name, 1);
  PackFull = !HasFreeSlot();
  if (Shops.ShopName != kInnName) {
    // A blank Name marks the row as bought, and CompactShopList then removes it.
    CurShopStock[i].Name.clear();
    CurShopStock[i].Value = 0;
  }
  CompactShopList();
  CalcPackWeight();
}

void SellItemToShop() {
  const int16_t slot = GetInvRefNum();
  if (!IsPackSlot(slot)) return;
  InvItem& item = Inventory[slot];
  int16_t worth = 0;
  // For an unidentified item the player is paid half the kind's value, but the shop shelves the
  // item at its own Value. Selling a type that names its kind also identifies that kind.
  if (Shops.SaleValueFromKind) {
    Shops.SoldItemName = GetInvFullNameByKey();
    worth = item.Value;
    CurInvType = SaleItemType;
    if (NamesItsKind(SaleItemType)) NewIdentify(NameAfterOf(Shops.SoldItemName));
  } else {
    Shops.SoldItemName = Shops.SellingItemName;
    worth = Clamp16(Shops.SaleValue);
  }
  const int32_t paid = HalfValue(Shops.SaleValue);
  // A worth of 0 or less means the sale is refused, whatever the player was offered.
  if (worth > 0) {
    SetShopConfirm("You have sold : " + Shops.SoldItemName + " for " + std::to_string(paid) + " GP", "");
    OfferSoldItem(item, worth);
    RemoveSoldItem();
    // The load goes down with the item, or the next purchase is weighed
    // against a pack that still holds it.
    CalcPackWeight();
    Player.GoldPieces = Clamp32(static_cast<long long>(Player.GoldPieces) + paid);
    ShowGold();
  } else {
    // Worthless, or worth less than nothing: not bought, and named for
    // what it is.
    const int16_t row = GetListRefNum(PlayerItemKey);
    std::string shownName = Shops.SoldItemName;
    if (item.Cursed) {
      SetShopConfirm("Aaaaaah you filthy swine ! A *Cursed* " + Shops.SoldItemName + " !", "");
      shownName += kCursedMark;
    } else {
      SetShopConfirm("How dare you try to sell me this " + Shops.SoldItemName + " !", "");
    }
    if (ListRow* r = CurInv.Row(row)) r->Text = shownName;
    item.Name = shownName;
    item.FullName = item.Name;
    item.Identified = true;
    item.Value = 0;
    TradePending = false;
  }
  // The pack list is redrawn on both paths, so it shows the sale or the item's new name.
  CopyPlayerInvToShopForm();
}

}  // namespace vx
