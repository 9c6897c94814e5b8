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

// The code point that starts at byte `i` of `s`, moving `i` past it. A
// malformed or cut sequence reads as U+FFFD and moves on by one byte.
constexpr char32_t NextCodePoint(std::string_view s, size_t& i) {
  constexpr char32_t kBad = 0xFFFD;
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  size_t more = 0;
  char32_t c = 0, least = 0;
  if ((lead & 0xE0) == 0xC0) more = 1, c = lead & 0x1F, least = 0x80;
  else if ((lead & 0xF0) == 0xE0) more = 2, c = lead & 0x0F, least = 0x800;
  else if ((lead & 0xF8) == 0xF0) more = 3, c = lead & 0x07, least = 0x10000;
  else return kBad;
  if (s.size() - i < more) return kBad;
  for (size_t k = 0; k < more; ++k)
    if (!IsContinuation(s[i + k])) return kBad;
  for (size_t k = 0; k < more; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  // Overlong forms, surrogates and values past Unicode are not characters.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kBad;
  i += more;
  return c;
}

// Removes the last whole code point, not one byte of it.
inline void DropLastCodePoint(std::string& s) {
  if (s.empty()) return;
  size_t cut = s.size() - 1;
  while (cut > 0 && IsContinuation(s[cut])) --cut;
  s.resize(cut);
}

}  // namespace vx
