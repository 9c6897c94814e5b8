#include "core/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>


namespace vx {

Array1<int16_t, 256> NormalTable;

namespace {

constexpr uint64_t kDefaultSeed = 0x5eed0f7e11c0de5ULL;

// Per run: the uniform source. Reseeded at start-up and at every death.
// The uniform source: SplitMix64, small and fast, with every seed giving a
// full-period stream of well-mixed 64-bit values.
struct SplitMix64 {
  uint64_t State;
  explicit SplitMix64(uint64_t seed) : State(seed) {}
  void seed(uint64_t s) { State = s; }
  uint64_t operator()() {
    uint64_t z = (State += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
};

struct RandomState {
  SplitMix64 Source{kDefaultSeed};
  uint64_t Draws = 0;
  uint64_t Reseeds = 0;
  bool Pinned = false;
  uint64_t PinnedSeed = 0;
  DrawScript* Draw = nullptr;
  FractionScript* Fraction = nullptr;
};

RandomState& R() {
  static RandomState state;
  return state;
}

// A fraction 0 <= u < 1 with 53 bits of resolution (2^-24 would do).
double NextFraction() {
  double u = 0;
  if (R().Fraction && R().Fraction->ForceFraction(u)) return u;
  return static_cast<double>(R().Source() >> 11) * 0x1.0p-53;
}

int32_t DrawLong() {
  double u = NextFraction();
  // u is never negative, so truncation is the floor.
  auto s = static_cast<int32_t>(100000.0 * u) + 1;
  return ParkMillerStep(std::clamp(s, 1, 100000));
}

// One draw whose result lies in lo..hi. A script may force it; otherwise
// `real` computes it from a fresh RandomLong.
template <typename F>
long long TakeDraw(const char* what, long long lo, long long hi, F real) {
  ++R().Draws;
  long long forced = 0;
  if (R().Draw && R().Draw->ForceDraw(what, lo, hi, forced)) return forced;
  return real(DrawLong());
}

// RandomLong is always positive, so its remainder by a negative divisor lies
// from 0 to |n| - 1, as the game's gold amounts expect.
int16_t BelowOf(const char* what, int16_t n) {
  long long top = n == 0 ? 0 : std::llabs(n) - 1;
  return static_cast<int16_t>(TakeDraw(what, 0, top, [n](int32_t r) { return n == 0 ? 0 : r % n; }));
}

}  // namespace

void SeedRandom() {
  if (R().Pinned) {
    SeedRandomWith(R().PinnedSeed);
    return;
  }
  auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // Two reseeds within one clock tick still differ.
  SeedRandomWith(now ^ (++R().Reseeds * 0x9e3779b97f4a7c15ULL));
}

void SeedRandomWith(uint64_t seed) { R().Source.seed(seed); }

void PinRandomSeed(uint64_t seed) {
  R().Pinned = true;
  R().PinnedSeed = seed;
}

void UnpinRandomSeed() { R().Pinned = false; }

int32_t ParkMillerStep(int32_t s) {
  // Schrage's form with a real quotient: s never reaches 127773, so lo = s
  // and hi is a fraction.
  double lo = s % 127773;
  // A multiply by the reciprocal instead of a divide: the exact result is
  // never within 1/255546 of a half, far beyond the few ulps this changes,
  // so the rounded value is the same.
  double hi = static_cast<double>(s) * (1.0 / 127773.0);
  return static_cast<int32_t>(RoundHalfEven(16807.0 * lo - 2836.0 * hi));
}

int32_t RandomLong() {
  return static_cast<int32_t>(TakeDraw("RandomLong", ParkMillerStep(1), ParkMillerStep(100000),
                                       [](int32_t r) { return r; }));
}

int16_t RandomInt(long long n) {
  int16_t m = Clamp16(n);
  if (m <= 1) return 1;
  return static_cast<int16_t>(TakeDraw("RandomInt", 1, m, [m](int32_t r) { return r % m + 1; }));
}

int32_t RandomIntLong(long long n) {
  int32_t m = Clamp32(n);
  if (m <= 1) return 1;
  return static_cast<int32_t>(TakeDraw("RandomIntLong", 1, m, [m](int32_t r) { return r % m + 1; }));
}

int16_t RandomBelow(long long n) { return BelowOf("RandomBelow", Clamp16(n)); }

int16_t RandomRange(long long Lo, long long Hi) {
  int16_t lo = Clamp16(Lo);
  int16_t hi = Clamp16(Hi);
  // The span is a 16-bit value: Hi = 32767 or a span beyond 16 bits clamps
  // instead of overflowing.
  int16_t span = Clamp16(static_cast<long long>(hi) + 1 - lo);
  long long top = span == 0 ? lo : std::min<long long>(static_cast<long long>(lo) + std::llabs(span) - 1, INT16_MAX);
  return Clamp16(TakeDraw("RandomRange", lo, top, [lo, span](int32_t r) { return lo + (span == 0 ? 0 : r % span); }));
}

int16_t RollDice(long long N, long long M) {
  if (Clamp16(M) == 1) return 1;
  long long n = Clamp16(N);
  long long sum = 0;
  for (long long i = 0; i < n; ++i) sum += RandomInt(M);
  return Clamp16(sum);
}

void InitNormalTable() {
  for (int i = 1; i <= 256; ++i) {
    double v = 32768.0 * std::erf((i - 0.5) / (64.0 * std::sqrt(2.0)));
    NormalTable[i] = static_cast<int16_t>(std::min(32766.0, RoundHalfEven(v)));
  }
  // The top rows saturate, so a draw of 32767 lies above every row.
  for (int i = 252; i <= 256; ++i) NormalTable[i] = 32766;
}

int16_t RandNormal(long long Mean, long long StdDev) {
  if (NormalTable[256] == 0) InitNormalTable();
  long long sd = Clamp16(StdDev);
  int16_t a = RandomInt(32767);
  long long offset = 0;
  if (a == 32767) {
    int16_t extra = RandomInt(sd);
    offset = 4 * sd + extra;
  } else {
    int low = 0, idx = 128, high = 256;
    // Nine passes always suffice; the bound only guards a damaged table.
    for (int pass = 0; pass < 64; ++pass) {
      if (high == low + 1 || NormalTable[idx] == a) break;
      if (NormalTable[idx] > a) {
        if (idx == 1) {
          high = 1;
        } else {
          high = idx;
          idx = static_cast<int>(RoundHalfEven(low + (idx - low) / 2.0));
        }
      } else {
        low = idx;
        idx = static_cast<int>(RoundHalfEven(idx + (high - idx) / 2.0));
      }
    }
    if (NormalTable[idx] < a) ++idx;
    offset = static_cast<long long>(RoundHalfEven((static_cast<double>(sd) * idx + 32.0) / 64.0));
  }
  if (RandomInt(2) == 1) offset = -offset;
  return Clamp16(Clamp16(Mean) + offset);
}

int16_t RandNor(long long Base, long long Max, long long Level) {
  long long level = Clamp16(Level);
  long long max = Clamp16(Max);
  long long sd = static_cast<long long>(RoundHalfEven(static_cast<double>(level * 125) / 100.0 + 7.0));
  if (level > max || sd > max) sd = max;
  int16_t d = RandNormal(0, sd);
  long long bonus = static_cast<long long>(RoundHalfEven(std::abs(static_cast<double>(d)) / 10.0));
  return Clamp16(Clamp16(Base) + bonus);
}

int16_t Distance(long long x1, long long y1, long long x2, long long y2) {
  long long a = std::llabs(static_cast<long long>(Clamp16(x1)) - Clamp16(x2));
  long long b = std::llabs(static_cast<long long>(Clamp16(y1)) - Clamp16(y2));
  long long twice = 2 * (a + b) - std::min(a, b);
  return Clamp16(twice / 2);
}

uint64_t RandomDrawCount() { return R().Draws; }

void SetDrawScript(DrawScript* script) { R().Draw = script; }
DrawScript* CurrentDrawScript() { return R().Draw; }
void SetFractionScript(FractionScript* script) { R().Fraction = script; }
FractionScript* CurrentFractionScript() { return R().Fraction; }

void ResetRandom() {
  R().Source.seed(kDefaultSeed);
  R().Draws = 0;
  R().Pinned = false;
  NormalTable.Clear();
}

}  // namespace vx
