// The magic of new objects: which kinds are too magic for a depth, and the
// bonuses, names and charges an object receives.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Wiped at start-up.
struct TreasureMagicState {
  bool MagicDepthReject = false;  // the answer of CheckMagicDepth
};
extern TreasureMagicState TreasureMagic;

// The depth rule on its own: an item of this type is too magic for the depth.
bool TooMagicForDepth(const std::string& type, int depth);
// Rejects the kind being placed (Gen.NewItemKind during a level build, the
// loot's Gen.DrawnItem otherwise) when it is an "Amulet" at a depth below
// 14, a "Wand" below 2, a "Staff" below 5 or a "Ring" below 7. Sets
// MagicDepthReject and answers it.
bool CheckMagicDepth();
// The least the level builder needs until the treasure code lands: the
// object keeps the values its kind gave it.
void ApplyObjectMagic(int16_t index);
// Completes the magic object being made (element NextObjectIndex).
void ChooseMagicKind();

}  // namespace vx
