// What the commands ask of the player's side: gold and objects taken from
// the floor (and, through the headers it brings, the confused player's
// random key and the worn items' properties).
#pragma once

#include <cstdint>
#include <string>

#include "player/regeneration.h"
#include "player/worn_effects.h"

namespace vx {

// Gold lying on the square the player steps on: taken off the map.
void PickUpObject(int16_t index);

// The get command on the square next to the player in Direction; it ends
// the get command.
void GetInDirection(const std::string& Direction);


}  // namespace vx
