/*
 * Takes item names apart by their markers. InStr and InStrNoCase give 1-based positions with 0 for
 * none, and Left and Right cut by them.
 */
#include "player/item_names.h"

#include "core/numbers_text.h"
#include "player/cells.h"

namespace vx {

std::string StripBonus(std::string_view Name) {
  // "(+" is tried first, so a name holding both marks is cut at "(+".
  if (InStrNoCase(Name, "(+") > 0) return CutNameSuffix(Name, "(+");
  if (InStrNoCase(Name, "(-") > 0) return CutNameSuffix(Name, "(-");
  return std::string(Name);
}

std::string BaseName(std::string_view Name) {
  std::string s = StripBonus(Name);
  const long long p = InStrNoCase(s, "of ");
  if (p == 0) return s;
  // For "Wand of Light", "of " is at 6, and Left(s, 4) also drops the blank before it, giving
  // "Wand".
  if (p < 3) return {};
  return Left(s, p - 2);
}

std::string NameAfterOf(std::string_view Name) {
  const long long p = InStrNoCase(Name, "of ");
  if (p == 0) return std::string(Name);
  // Skips "of" and its blank: for "Wand of Light", 13 - (6 + 2) = 5 characters, "Light".
  return Right(Name, static_cast<long long>(Name.size()) - (p + 2));
}

int16_t ParseBonus(std::string_view Name) {
  const long long p = InStr(Name, "+");
  if (p == 0) return 0;
  long long value = 0;
  bool digits = false;
  // Stop growing past the 16-bit range: a long run of digits must not overflow.
  for (size_t i = static_cast<size_t>(p); i < Name.size() && Name[i] >= '0' && Name[i] <= '9'; ++i) {
    digits = true;
    if (value <= INT16_MAX) value = value * 10 + (Name[i] - '0');
  }
  // A value past INT16_MAX stops growing and Clamp16 brings it into range.
  return digits ? Clamp16(value) : 0;
}

int16_t FindItemType() {
  const int16_t k = ItemIndexByName(BaseName(LookupItemName));
  // kNoKind is reported as 0.
  return k == kNoKind ? 0 : k;
}

int16_t FindItemType(std::string_view Name) {
  LookupItemName = std::string(Name);
  return FindItemType();
}

std::string GetItemType(std::string_view Name) {
  const int16_t k = ItemIndexByName(Name);
  return IsItemKind(k) ? ItemKinds[k].Type : std::string();
}

}  // namespace vx
