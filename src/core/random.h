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

#include <cstdint>

#include "core/vb.h"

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
int16_t RandomInt(long long n);
// The same with 32-bit n and result.
int32_t RandomIntLong(long long n);
// 0 to |n| - 1; RandomBelow(0) gives 0 (still one draw).
int16_t RandomBelow(long long n);
// Lo to Hi when Hi >= Lo. A span below zero (Hi < Lo - 1) gives Lo to
// Lo + |span| - 1 (gold on the first depths relies on it); Hi = Lo - 1 gives
// Lo. Always exactly one draw.
int16_t RandomRange(long long Lo, long long Hi);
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

// The generator step behind RandomLong, for a seed s of 1..100000.
int32_t ParkMillerStep(int32_t s);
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

}  // namespace vx
