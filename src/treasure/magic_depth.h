// Choosing the magic of a new object: the percentage test, the depth veto
// of magic base items and the draw of a magic kind.
#pragma once

#include <cstdint>
#include <string>

#include "treasure/treasure.h"

namespace vx {

// True when RandomInt(100) < p: on p - 1 of 100 draws for p from 1 to 101,
// never for p <= 1, always above 100. Always one draw.
bool CheckChance(long long p);

// The depth rule on its own: an item of this type is too magic for the depth
// (an "Amulet" below 14, a "Wand" below 2, a "Staff" below 5, a "Ring" below 7;
// exact, letter case included).
bool TooMagicForDepth(const std::string& type, int depth);
// Rejects the kind being placed (Gen.NewItemKind during a level build; the
// loot's Gen.DrawnItem otherwise, copied into NewItemKind first). Sets
// MagicDepthReject and answers it.
bool CheckMagicDepth();

// After this many draws without a kind the depth allows, the draw gives up
// rejecting and picks among the allowed slots directly.
constexpr int kMaxMagicKindDraws = 1000;
// A slot of the range whose level is at most the depth, each equally likely
// (a name in several allowed slots is drawn that many times as often). The
// draw repeats RandomRange(First, Last) until the slot is allowed, at most
// kMaxMagicKindDraws times, then takes RandomInt(allowed) among them. When
// the depth allows no slot at all it takes the lowest-level slot (the first
// of them) without drawing, so no caller can hang.
int16_t DrawMagicKind(KindRange range, int depth);

// Completes the magic object being made (element NextObjectIndex): potions
// and scrolls, wands and staffs get a kind drawn by depth, with its name,
// value and level; wands, staffs, rings and amulets then get their magic.
void ChooseMagicKind();

}  // namespace vx
