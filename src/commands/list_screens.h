// The shop as a screen that takes keys. It stays here until its own screen
// is written in shops/: what it does with a chosen row is still reached
// through Calls. Its rows live in Shops.
#pragma once

#include "core/screens.h"

namespace vx {

// Open while Screens.ShopOpen: up and down move the list, Space trades on
// its row, Esc drops a purchase or sale waiting for Space.
extern const Screen kShopScreen;

}  // namespace vx
