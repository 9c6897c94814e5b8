/*
 * 1-based text helpers. Left, Right and Mid cut prefixes, suffixes and substrings, and turn
 * out-of-range counts into an empty or whole text. InStr and InStrNoCase share one search that
 * gives a 1-based position, or 0 when the text is absent. EqualsNoCase reuses the case-free
 * search.
 */
#include "core/numbers_text.h"

#include <algorithm>
#include <cctype>

namespace vx {

std::string Left(std::string_view s, long long n) {
  if (n <= 0) return {};
  // The count is capped at the text's size, so Left("abc", 5) gives "abc".
  return std::string(s.substr(0, static_cast<std::size_t>(std::min<long long>(n, s.size()))));
}

std::string Right(std::string_view s, long long n) {
  if (n <= 0) return {};
  auto len = static_cast<long long>(s.size());
  if (n >= len) return std::string(s);
  return std::string(s.substr(static_cast<std::size_t>(len - n)));
}

std::string Mid(std::string_view s, long long start, long long len) {
  // A start below 1 counts as 1. For example, Mid("hello", 2, 3) gives from = 1 and returns "ell".
  if (start < 1) start = 1;
  auto size = static_cast<long long>(s.size());
  if (start > size) return {};
  auto from = static_cast<std::size_t>(start - 1);
  if (len < 0) return std::string(s.substr(from));
  return std::string(s.substr(from, static_cast<std::size_t>(len)));
}

static long long Find(std::string_view s, std::string_view what, long long start, bool nocase) {
  if (start < 1) start = 1;
  auto size = static_cast<long long>(s.size());
  // A start of size + 1 is still allowed, so InStr("abc", "", 4) gives 4.
  if (start > size + 1) return 0;
  if (what.empty()) return start;
  auto eq = [nocase](char a, char b) {
    return nocase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                  : a == b;
  };
  auto it = std::search(s.begin() + (start - 1), s.end(), what.begin(), what.end(), eq);
  if (it == s.end()) return 0;
  return (it - s.begin()) + 1;
}

long long InStr(std::string_view s, std::string_view what, long long start) { return Find(s, what, start, false); }
long long InStrNoCase(std::string_view s, std::string_view what, long long start) { return Find(s, what, start, true); }

std::string Trim(std::string_view s) {
  // Only spaces are trimmed; tabs and other blanks stay.
  auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

std::string ToUpper(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // With equal sizes, a match at position 1 covers the whole of both texts.
  return a.size() == b.size() && InStrNoCase(a, b) == 1;
}

}  // namespace vx
