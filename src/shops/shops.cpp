#include "shops/shops.h"

namespace vx {

ShopState Shops;

void ResetShops() { Shops = ShopState{}; }

void SupplyShop() { ++Shops.RestockChecks; }

}  // namespace vx
