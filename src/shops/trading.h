// Buying and selling on the shop screen: Space on a row asks, the second
// Space trades or the shopkeeper refuses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// Space on row ShopRow of the shop list: buys while the Buy caption says the
// screen buys, else sells.
void Trading();
// The purchase of working-list row CurItemIndex, named BoughtItemName: a new
// pack row and slot with a key no other item holds, the row gone from the
// working list (not at the inn).
void AddBoughtItemToInventory();
// The confirmed sale of the pack item PlayerItemKey.
void SellItemToShop();

// Whether the shop of this name buys items of this type.
bool ShopBuysType(std::string_view shop, std::string_view type);
// A shop's answer to goods it does not buy; draws what the retort of that
// type needs.
std::string RefusalFor(std::string_view type);
// Half a value, an exact half to the even number: what a shop pays.
int32_t HalfValue(long long value);

}  // namespace vx
