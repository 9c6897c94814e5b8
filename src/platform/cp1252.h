// The single-byte code page of the saved game (Windows-1252): which
// characters it can hold, and their bytes.
#pragma once

namespace vx {

// The byte of `c` in Windows-1252, or -1 when the code page lacks it.
constexpr int Windows1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // 0x80..0x9F hold punctuation and letters from elsewhere; five stay unused.
  constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

// A character a name may hold: one the code page has, that shows as itself.
// Control codes are refused, and so are the no-break space (it passes for a
// blank) and the soft hyphen (it shows nothing).
constexpr bool IsPrintableWindows1252(char32_t c) {
  const int b = Windows1252Byte(c);
  return b >= 0x20 && b != 0x7F && b != 0xA0 && b != 0xAD;
}

}  // namespace vx
