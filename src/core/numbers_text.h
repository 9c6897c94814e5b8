// Small helpers that keep the game's arithmetic and text rules in one place:
// banker's rounding, clamped 16-bit stores, 1-based text functions and arrays.
#pragma once

// Rounding half to even relies on the default floating-point rounding mode
// and exact arithmetic; fast-math builds would silently round otherwise.
#if defined(__FAST_MATH__)
#error "Vexholm cannot be built with fast floating-point math (-ffast-math)"
#endif

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// Fractions become whole numbers half to even (2.5 -> 2, 3.5 -> 4).
// Adding and taking away 2^52 rounds to a whole number in the default
// rounding mode (to nearest, ties to even) without a library call; larger
// values are whole already.
inline double RoundHalfEven(double v) {
  constexpr double kTwo52 = 4503599627370496.0;
  if (v >= 0) return v < kTwo52 ? (v + kTwo52) - kTwo52 : v;
  if (v > -kTwo52) return -((-v + kTwo52) - kTwo52);
  return v;  // also NaN falls through unchanged
}

// Game logic computes wide and stores 16-bit values through this: it clamps
// instead of ending the program on overflow.
inline int16_t Clamp16(long long v) {
  if (v > INT16_MAX) return INT16_MAX;
  if (v < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(v);
}
inline int32_t Clamp32(long long v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}
inline void Store16(int16_t& cell, long long v) { cell = Clamp16(v); }

// 1-based text helpers. Out-of-range arguments give what a player would
// expect (an empty or shorter text), never a fault.
std::string Left(std::string_view s, long long n);
std::string Right(std::string_view s, long long n);
std::string Mid(std::string_view s, long long start, long long len = -1);
// Position (from 1) of `what` in `s` at or after `start`; 0 when absent.
long long InStr(std::string_view s, std::string_view what, long long start = 1);
long long InStrNoCase(std::string_view s, std::string_view what, long long start = 1);
std::string Trim(std::string_view s);
std::string ToUpper(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

// "Yes" is true, everything else false: the data files' flag convention.
inline bool YesFlag(std::string_view s) { return s == "Yes"; }
inline const char* YesNo(bool b) { return b ? "Yes" : "No"; }

// A table numbered from 1 to N. Index 0 exists so that tables that keep an
// empty row 0 can use it; any index outside 0..N lands in a spare element
// (and is counted), so a bad index never reads or writes outside the table.
template <typename T, std::size_t N>
class Array1 {
 public:
  T& operator[](long long i) {
    if (i < 0 || i > static_cast<long long>(N)) { ++bad_index_; spare_ = T{}; return spare_; }
    return items_[static_cast<std::size_t>(i)];
  }
  const T& operator[](long long i) const {
    if (i < 0 || i > static_cast<long long>(N)) { ++bad_index_; return empty_; }
    return items_[static_cast<std::size_t>(i)];
  }
  static constexpr long long Size() { return static_cast<long long>(N); }
  long long BadIndexCount() const { return bad_index_; }
  void Clear() { items_.fill(T{}); bad_index_ = 0; }
  auto begin() { return items_.begin() + 1; }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin() + 1; }
  auto end() const { return items_.end(); }

 private:
  std::array<T, N + 1> items_{};
  T spare_{};
  inline static const T empty_{};
  mutable long long bad_index_ = 0;
};

}  // namespace vx
