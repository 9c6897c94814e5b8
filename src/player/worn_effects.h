// The worn items' effects on the player: the sums of their modifiers, their
// property flags and their curses, kept in step with what is worn.
#pragma once

#include <string>

namespace vx {

// Puts on the effects of pack slot InvIndexNum (marked Used by the caller):
// its sums and statistic modifiers once (see PackState::ModifiersOn), the
// property flags it has, the curses of everything worn; then UpdateSkills.
void WearUpdateState();
// Takes the effects of pack slot InvIndexNum off again: the sums it added,
// each statistic it modified back to the permanent value with the modifiers
// of the items still worn on top, its property flags unless another worn item
// gives them too, the curses of what is still worn; then UpdateSkills. The
// caller clears the slot's Used first when the item leaves the equipment.
void RemoveUpdateState();
// True when a worn item gives "ResistFire", "ResistCold" or "SeeInv"; false
// for any other name.
bool CheckWornProperty(const std::string& Property);
// BlindCurse and TeleportCurse from the worn items as they are now: an item's
// own BlindCurse, or its curse of "Blindness" or "Teleportation". Identifying
// or uncursing a worn item calls it too.
void RecomputeWornCurses();

}  // namespace vx
