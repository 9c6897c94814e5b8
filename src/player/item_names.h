// Items carry their structure in their names: the kind's plain name, " of "
// and a magic kind or ego word, a bonus " (+..)" or " (-..)", charges
// " (x..)" and the curse mark " *Cursed*". These take a name apart again for
// pictures, tiles, kinds and identification. Markers are found ignoring
// letter case; names are compared with the tables exactly.
//
// StripQuantity and GetTileIndex live in core/gamedata.h, since every
// subsystem draws tiles by name; this header brings them along.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/gamedata.h"

namespace vx {

// Cut at "(+" when the name holds it, else at "(-"; else unchanged.
std::string StripBonus(std::string_view Name);
// StripBonus, then everything before the first "of " less the blank before
// it ("Potion of Healing (+2)" gives "Potion"); "" when "of " starts at
// position 1 or 2. The first "of " counts wherever it stands, inside a word
// too, so "Pint of Ale" gives "Pint".
std::string BaseName(std::string_view Name);
// Everything after the first "of "; the name unchanged when it holds none.
std::string NameAfterOf(std::string_view Name);
// The whole number written right after the first "+" ("(+3)" gives 3, the
// first number of "(+2,+3)" gives 2); 0 when there is no "+" or no digit
// follows it.
int16_t ParseBonus(std::string_view Name);

// The first item kind 1..last whose name equals BaseName(LookupItemName);
// 0 (the empty row) when none.
int16_t FindItemType();
// The same for `Name`, which it leaves in LookupItemName.
int16_t FindItemType(std::string_view Name);
// Type of the first item kind named exactly `Name`; "" when none.
std::string GetItemType(std::string_view Name);

}  // namespace vx
