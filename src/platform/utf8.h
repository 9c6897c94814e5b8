// UTF-8 text counted in code points: the texts boxes hold and wrap are
// limited by characters, never cut inside one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

// A byte 10xxxxxx carries on the code point before it.
constexpr bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

constexpr size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// The bytes of the first `n` code points of `s` (all of it when it has fewer).
constexpr size_t PrefixBytes(std::string_view s, size_t n) {
  size_t kept = 0, end = 0;
  while (end < s.size()) {
    size_t next = end + 1;
    while (next < s.size() && IsContinuation(s[next])) ++next;
    if (++kept > n) break;
    end = next;
  }
  return end;
}

// Removes the last whole code point, not one byte of it.
inline void DropLastCodePoint(std::string& s) {
  if (s.empty()) return;
  size_t cut = s.size() - 1;
  while (cut > 0 && IsContinuation(s[cut])) --cut;
  s.resize(cut);
}

}  // namespace vx
