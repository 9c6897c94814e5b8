// Every chance in the game is drawn here: die rolls, level generation,
// monster behaviour, treasure, shop stock and magic bonuses. Nothing else in
// the game may use rand() or <random>.
//
// One draw is one fresh fraction of the uniform source turned into a whole
// number by one Park-Miller step; the draw counts and their order are part of
// the rules (tests script them, see kit/scripted_random.h). Draw once per
// statement: C++ does not fix the order in which function arguments or the
// operands of + are evaluated.
//
// Arguments are taken wide and clamped to 16 bits (32 for the Long forms), so
// a caller's overflow never ends the program.
#pragma once

#include <array>
#include <cstdint>

#include "core/numbers_text.h"

namespace vx {

// Reseeds the uniform source from the clock (start-up, the player's death).
// After PinRandomSeed it reseeds with the pinned value instead.
void SeedRandom();
// Reseeds the uniform source with a fixed value (tests, tools).
void SeedRandomWith(uint64_t seed);
// While pinned, SeedRandom uses `seed` rather than the clock, so a test that
// runs Init or a death stays reproducible. UnpinRandomSeed goes back to the clock.
void PinRandomSeed(uint64_t seed);
void UnpinRandomSeed();

// 16807 to 1680697780: one Park-Miller step on a fresh seed of 1..100000, so
// only 100000 distinct values ever come out.
int32_t RandomLong();
// 1 to n; 1 without a draw when n <= 1.
inline int16_t RandomInt(long long n);
// The same with 32-bit n and result.
inline int32_t RandomIntLong(long long n);
// 0 to |n| - 1; RandomBelow(0) gives 0 (still one draw).
inline int16_t RandomBelow(long long n);
// Lo to Hi when Hi >= Lo. A span below zero (Hi < Lo - 1) gives Lo to
// Lo + |span| - 1 (gold on the first depths relies on it); Hi = Lo - 1 gives
// Lo. Always exactly one draw.
inline int16_t RandomRange(long long Lo, long long Hi);
// The sum of N draws RandomInt(M); 0 without draws for N <= 0; 1 whenever
// M is 1, whatever N.
int16_t RollDice(long long N, long long M);

// Normally distributed values. RandNormal: Mean plus or minus an offset with
// deviation StdDev; two draws (RandomInt(32767), then RandomInt(2) for the
// sign), three when the first is 32767 and StdDev > 1 (RandomInt(StdDev) in
// between). RandNor: the bonus roll of new magic objects, Base plus a
// non-negative bonus growing with Level, its spread capped by Max; it draws
// what RandNormal draws.
int16_t RandNormal(long long Mean, long long StdDev);
int16_t RandNor(long long Base, long long Max, long long Level);

// The game's approximate distance between two squares: a + b minus half the
// smaller difference, rounded up. No draw.
int16_t Distance(long long x1, long long y1, long long x2, long long y2);

// Per run: rows 1..256, 32768 x erf((i - 0.5) / (64 sqrt 2)) rounded, the
// last five saturated at 32766. Filled by InitNormalTable at start-up;
// RandNormal fills it first if nobody did.
extern Array1<int16_t, 256> NormalTable;
void InitNormalTable();

// The generator step behind RandomLong, for a seed s of 1..100000: the
// rounding of 16807 s - 2836 s / 127773, done in whole numbers.
constexpr int32_t ParkMillerStep(int32_t s);
// Draws taken since the last ResetRandom (one per RandomLong, RandomInt with
// n > 1, RandomIntLong with n > 1, RandomBelow and RandomRange, forced or not).
uint64_t RandomDrawCount();

// Test seams. A draw script may force the result of the next draw of the
// functions above; a fraction script the next fraction of the uniform source.
// See kit/scripted_random.h for the RAII objects tests use.
class DrawScript {
 public:
  virtual ~DrawScript() = default;
  // A draw of `what` whose result can lie from lo to hi is about to happen.
  // Return true with `value` set to force its result.
  virtual bool ForceDraw(const char* what, long long lo, long long hi, long long& value) = 0;
};
class FractionScript {
 public:
  virtual ~FractionScript() = default;
  // Return true with `u` set (0 <= u < 1) to force the next fraction.
  virtual bool ForceFraction(double& u) = 0;
};
void SetDrawScript(DrawScript* script);
DrawScript* CurrentDrawScript();
void SetFractionScript(FractionScript* script);
FractionScript* CurrentFractionScript();

// Tests: a fixed seed (not pinned), the draw count at 0 and NormalTable empty.
// Installed scripts are left to their owners.
void ResetRandom();

// ---- The draw itself -------------------------------------------------------
// Level generation makes some 200,000 draws per level, so the common path is
// inline and short: the next of 64 RandomLong values made ahead in one
// vectorised pass, then its remainder (a multiply when n is a constant).
// Scripts (tests only) send every draw through the checked path in
// random.cpp, which asks them, reports each draw's range and computes the
// rules' formula in real numbers.

constexpr uint64_t kSplitMixGamma = 0x9e3779b97f4a7c15ULL;
constexpr uint32_t kLongsAhead = 64;

// Per run: the uniform source, SplitMix64 (each output mixes a counter, so
// a seed gives a full-period stream and values can be made ahead), and the
// draws taken. Only this module touches it.
struct RandomSourceState {
  // The counter of the last value made; the next value not yet made comes
  // from Counter + kSplitMixGamma.
  uint64_t Counter = 0x5eed0f7e11c0de5ULL;
  // RandomLong values made ahead; Ahead[Next] up to Ahead[Made - 1] are the
  // next draws, in order. Next == Made sends a draw to the slow path, which
  // makes more or, while a script is installed (Next = Made = 0 then), asks it.
  uint32_t Next = 0, Made = 0;
  // Draws taken, but for the Next taken from Ahead.
  uint64_t Draws = 0;
  // A draw or fraction script is installed.
  bool Scripted = false;
  std::array<uint32_t, kLongsAhead> Ahead{};
};
extern RandomSourceState RandomSource;

constexpr int32_t ParkMillerStep(int32_t s) {
  // 16807 s - 2836 s / 127773 is s * 2147477975 / 127773 exactly; 127773 is
  // odd, so there is never a tie to break.
  const int64_t num = int64_t{s} * 2147477975;
  int64_t q = num / 127773, rem = num % 127773;
  if (2 * rem >= 127773) ++q;
  if (-2 * rem > 127773) --q;
  return static_cast<int32_t>(q);
}

namespace random_detail {

// floor(100000 u) + 1 for the fraction u = (bits >> 11) / 2^53. k * 2^-53 is
// exact, so one multiply by 100000 * 2^-53 (also exact) rounds the same
// real number the same way (a product a hair below a whole number rounds up
// to it in both). u < 1 keeps the result at most 100000.
inline int32_t SeedOfBits(uint64_t bits) {
  const auto k = static_cast<int64_t>(bits >> 11);
  return static_cast<int32_t>(static_cast<double>(k) * (100000.0 * 0x1.0p-53)) + 1;
}

// ParkMillerStep for a seed of 1..100000 in 32-bit lanes: 16807 s is whole,
// so the rounding falls on 2836 s / 127773 alone, and 5672 s + 127773 stays
// below 2^30.
inline uint32_t StepOfSeed(int32_t s) {
  const auto u = static_cast<uint32_t>(s);
  return 16807u * u - (5672u * u + 127773u) / 255546u;
}

// Fills RandomSource.Ahead with the next kLongsAhead values.
void MakeLongsAhead();

inline bool LongReady() { return RandomSource.Next != RandomSource.Made; }
// Only when LongReady().
inline uint32_t TakeLong() { return RandomSource.Ahead[RandomSource.Next++]; }

// A RandomLong reduced to each function's range.
inline int16_t IntOfLong(int16_t m, uint32_t r) { return static_cast<int16_t>(r % static_cast<uint32_t>(m) + 1); }
inline int32_t IntLongOfLong(int32_t m, uint32_t r) { return static_cast<int32_t>(r % static_cast<uint32_t>(m) + 1); }
inline int16_t BelowOfLong(int16_t m, uint32_t r) {
  return m == 0 ? 0 : static_cast<int16_t>(r % static_cast<uint32_t>(m < 0 ? -m : m));
}
// The span of lo..hi as RandomRange draws it: a 16-bit value, so Hi = 32767
// or a span beyond 16 bits clamps instead of overflowing.
inline int16_t SpanOf(int16_t lo, int16_t hi) { return Clamp16(static_cast<long long>(hi) + 1 - lo); }
inline int16_t RangeOfLong(int16_t lo, int16_t span, uint32_t r) {
  if (span == 0) return lo;
  const int32_t width = span < 0 ? -int32_t{span} : span;
  return Clamp16(lo + static_cast<int32_t>(r % static_cast<uint32_t>(width)));
}

// The slow path of each draw: more values made ahead, or the script asked.
int16_t SlowRandomInt(int16_t m);
int32_t SlowRandomIntLong(int32_t m);
int16_t SlowRandomBelow(int16_t n);
int16_t SlowRandomRange(int16_t lo, int16_t span);

}  // namespace random_detail

// For loops that make many draws of one range in a row: the RandomLong
// values ready to be drawn, in order (none while a script is installed),
// and taking the first n of them, which counts as n draws.
struct ReadyLongs {
  const uint32_t* Values;
  uint32_t Count;
};
inline ReadyLongs ReadyRandomLongs() {
  return {RandomSource.Ahead.data() + RandomSource.Next, RandomSource.Made - RandomSource.Next};
}
inline void TakeRandomLongs(uint32_t n) { RandomSource.Next += n; }
// What RandomInt(n) would have given, for n of 2..32767 (as a plain int:
// the vein loop adds it to coordinates).
inline int RandomIntOf(int n, uint32_t randomLong) { return static_cast<int>(randomLong % static_cast<uint32_t>(n)) + 1; }
inline int16_t RandomRangeOf(long long Lo, long long Hi, uint32_t randomLong) {
  const int16_t lo = Clamp16(Lo);
  return random_detail::RangeOfLong(lo, random_detail::SpanOf(lo, Clamp16(Hi)), randomLong);
}

inline int16_t RandomInt(long long n) {
  const int16_t m = Clamp16(n);
  if (m <= 1) return 1;
  if (!random_detail::LongReady()) [[unlikely]] return random_detail::SlowRandomInt(m);
  return random_detail::IntOfLong(m, random_detail::TakeLong());
}

inline int32_t RandomIntLong(long long n) {
  const int32_t m = Clamp32(n);
  if (m <= 1) return 1;
  if (!random_detail::LongReady()) [[unlikely]] return random_detail::SlowRandomIntLong(m);
  return random_detail::IntLongOfLong(m, random_detail::TakeLong());
}

// RandomLong is always positive, so its remainder by a negative divisor lies
// from 0 to |n| - 1, as the game's gold amounts expect.
inline int16_t RandomBelow(long long n) {
  const int16_t m = Clamp16(n);
  if (!random_detail::LongReady()) [[unlikely]] return random_detail::SlowRandomBelow(m);
  return random_detail::BelowOfLong(m, random_detail::TakeLong());
}

inline int16_t RandomRange(long long Lo, long long Hi) {
  const int16_t lo = Clamp16(Lo);
  const int16_t span = random_detail::SpanOf(lo, Clamp16(Hi));
  if (!random_detail::LongReady()) [[unlikely]] return random_detail::SlowRandomRange(lo, span);
  return random_detail::RangeOfLong(lo, span, random_detail::TakeLong());
}

}  // namespace vx
