// Least bodies of what the keys call in screens and subsystems still being
// built: the shops. The commands reach them only
// through Calls (calls.h); each entry there is pointed at the real routine
// when its owner has it.
#pragma once

namespace vx::standin {

// The pack screen shown at its place with the pack list as it stands.
void ShowInventoryScreen();
// The shop screen: a bare window at the screen's place, so that what the
// key opens can be seen and closed.
void ShowShopScreen();

// The shops: no square of the village is a shop yet (ShopName stays ""),
// and stock, selling and trading change nothing.
void LocateShop();
void ShowShopStock();
void PlayerSell();
void Trading();

}  // namespace vx::standin
