#include "shops/shops.h"

namespace vx {

ShopState Shops;

namespace {
// How often the restock check ran; only the checks of the level builder read
// it until the shops' stock exists.
int32_t g_supply_calls = 0;
}  // namespace

void SupplyShop() { ++g_supply_calls; }

int32_t SupplyShopCalls() { return g_supply_calls; }

}  // namespace vx
