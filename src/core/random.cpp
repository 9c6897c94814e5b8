#include "core/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>


namespace vx {

Array1<int16_t, 256> NormalTable;

RandomSourceState RandomSource;

namespace {

constexpr uint64_t kDefaultSeed = RandomSourceState{}.Counter;

// Per run: what the clock seeding and the test seams keep beside the source.
struct RandomControl {
  uint64_t Reseeds = 0;
  bool Pinned = false;
  uint64_t PinnedSeed = 0;
  DrawScript* Draw = nullptr;
  FractionScript* Fraction = nullptr;
};
RandomControl Control;

// The values made ahead but not drawn go back to the counter, so the next
// value comes from the counter itself.
void DropLongsAhead() {
  RandomSource.Counter -= (RandomSource.Made - RandomSource.Next) * kSplitMixGamma;
  RandomSource.Draws += RandomSource.Next;
  RandomSource.Next = RandomSource.Made = 0;
}

// SplitMix64's output mixing of one counter value.
inline uint64_t SplitMixOut(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t NextBits() { return SplitMixOut(RandomSource.Counter += kSplitMixGamma); }

void UpdateScripted() {
  RandomSource.Scripted = Control.Draw != nullptr || Control.Fraction != nullptr;
  // While scripted every draw takes the slow path.
  if (RandomSource.Scripted) DropLongsAhead();
}

// A fraction 0 <= u < 1 with 53 bits of resolution (2^-24 would do).
double NextFraction() {
  double u = 0;
  if (Control.Fraction && Control.Fraction->ForceFraction(u)) return u;
  DropLongsAhead();
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

// RandomLong as the rules write it, in real numbers: the checked path's
// draw, which the tests hold the inline one to.
int32_t DrawLong() {
  double u = NextFraction();
  // u is never negative, so truncation is the floor.
  auto s = std::clamp(static_cast<int32_t>(100000.0 * u) + 1, 1, 100000);
  // Schrage's form with a real quotient: s never reaches 127773, so lo = s
  // and hi is a fraction.
  double lo = s % 127773;
  double hi = static_cast<double>(s) / 127773.0;
  return static_cast<int32_t>(RoundHalfEven(16807.0 * lo - 2836.0 * hi));
}

// One draw whose result lies in lo..hi. A script may force it; otherwise
// `real` computes it from a fresh RandomLong.
template <typename F>
long long TakeDraw(const char* what, long long lo, long long hi, F real) {
  ++RandomSource.Draws;
  long long forced = 0;
  if (Control.Draw && Control.Draw->ForceDraw(what, lo, hi, forced)) return forced;
  // DrawLong is always positive.
  return real(static_cast<uint32_t>(DrawLong()));
}

// t / 2 rounded half to even, for 0 <= t: low + (idx - low) / 2 and
// idx + (high - idx) / 2 of the table search, without a real division.
int HalfOfRoundedEven(int t) {
  const int q = t >> 1;
  return (t & 1) && (q & 1) ? q + 1 : q;
}

// RandNormal's table search for a draw a of 1..32766.
int SearchNormalTable(int a) {
  // The search keeps idx within rows 1..256, so it reads the rows directly.
  const int16_t* row = &std::as_const(NormalTable)[0];
  int low = 0, idx = 128, high = 256;
  // Nine passes always suffice; the bound only guards a damaged table.
  for (int pass = 0; pass < 64; ++pass) {
    if (high == low + 1 || row[idx] == a) break;
    if (row[idx] > a) {
      if (idx == 1) {
        high = 1;
      } else {
        high = idx;
        idx = HalfOfRoundedEven(low + idx);
      }
    } else {
      low = idx;
      idx = HalfOfRoundedEven(idx + high);
    }
  }
  if (row[idx] < a) ++idx;
  return idx;
}

// Per run: the row the search gives for each draw (0: not searched yet).
// The search costs nine hard-to-predict branches and depends on the draw and
// the table alone; only InitNormalTable and ResetRandom write the table, and
// both clear this.
std::array<uint8_t, 32767> SearchMemo{};

}  // namespace

namespace random_detail {

// The same steps as NextBits, SeedOfBits and StepOfSeed, for a whole block:
// with no dependence between the values the compiler vectorises the loop
// (eight values per pass where the processor has AVX-512).
#if defined(__x86_64__)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
void MakeLongsAheadFrom(uint64_t counter, uint32_t* __restrict out) {
  for (uint32_t i = 0; i < kLongsAhead; ++i) {
    out[i] = StepOfSeed(SeedOfBits(SplitMixOut(counter + (i + 1) * kSplitMixGamma)));
  }
}

void MakeLongsAhead() {
  DropLongsAhead();
  MakeLongsAheadFrom(RandomSource.Counter, RandomSource.Ahead.data());
  RandomSource.Counter += kLongsAhead * kSplitMixGamma;
  RandomSource.Made = kLongsAhead;
}

int16_t SlowRandomInt(int16_t m) {
  if (!RandomSource.Scripted) {
    MakeLongsAhead();
    return IntOfLong(m, TakeLong());
  }
  return static_cast<int16_t>(TakeDraw("RandomInt", 1, m, [m](uint32_t r) { return IntOfLong(m, r); }));
}

int32_t SlowRandomIntLong(int32_t m) {
  if (!RandomSource.Scripted) {
    MakeLongsAhead();
    return IntLongOfLong(m, TakeLong());
  }
  return static_cast<int32_t>(TakeDraw("RandomIntLong", 1, m, [m](uint32_t r) { return IntLongOfLong(m, r); }));
}

int16_t SlowRandomBelow(int16_t n) {
  if (!RandomSource.Scripted) {
    MakeLongsAhead();
    return BelowOfLong(n, TakeLong());
  }
  long long top = n == 0 ? 0 : std::llabs(n) - 1;
  return static_cast<int16_t>(TakeDraw("RandomBelow", 0, top, [n](uint32_t r) { return BelowOfLong(n, r); }));
}

int16_t SlowRandomRange(int16_t lo, int16_t span) {
  if (!RandomSource.Scripted) {
    MakeLongsAhead();
    return RangeOfLong(lo, span, TakeLong());
  }
  long long top = span == 0 ? lo : std::min<long long>(static_cast<long long>(lo) + std::llabs(span) - 1, INT16_MAX);
  return Clamp16(TakeDraw("RandomRange", lo, top, [lo, span](uint32_t r) { return RangeOfLong(lo, span, r); }));
}

}  // namespace random_detail

void SeedRandom() {
  if (Control.Pinned) {
    SeedRandomWith(Control.PinnedSeed);
    return;
  }
  auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // Two reseeds within one clock tick still differ.
  SeedRandomWith(now ^ (++Control.Reseeds * 0x9e3779b97f4a7c15ULL));
}

void SeedRandomWith(uint64_t seed) {
  DropLongsAhead();
  RandomSource.Counter = seed;
}

void PinRandomSeed(uint64_t seed) {
  Control.Pinned = true;
  Control.PinnedSeed = seed;
}

void UnpinRandomSeed() { Control.Pinned = false; }

int32_t RandomLong() {
  if (RandomSource.Scripted)
    return static_cast<int32_t>(TakeDraw("RandomLong", ParkMillerStep(1), ParkMillerStep(100000),
                                         [](uint32_t r) { return r; }));
  if (!random_detail::LongReady()) random_detail::MakeLongsAhead();
  return static_cast<int32_t>(random_detail::TakeLong());
}

int16_t RollDice(long long N, long long M) {
  const int16_t m = Clamp16(M);
  if (m == 1) return 1;
  const long long n = Clamp16(N);
  if (n <= 0) return 0;
  // RandomInt(m) is 1 without a draw.
  if (m < 1) return Clamp16(n);
  // The same divisor for every die: its remainder by multiplication
  // (exact for every 32-bit value) instead of a division per die.
  const uint64_t inverse = ~uint64_t{0} / static_cast<uint32_t>(m) + 1;
  long long sum = 0;
  for (long long i = 0; i < n; ++i) {
    if (!random_detail::LongReady()) {
      sum += random_detail::SlowRandomInt(m);
      continue;
    }
    const uint64_t low = inverse * random_detail::TakeLong();
    sum += static_cast<uint32_t>((static_cast<unsigned __int128>(low) * static_cast<uint32_t>(m)) >> 64) + 1;
  }
  return Clamp16(sum);
}

void InitNormalTable() {
  for (int i = 1; i <= 256; ++i) {
    double v = 32768.0 * std::erf((i - 0.5) / (64.0 * std::sqrt(2.0)));
    NormalTable[i] = static_cast<int16_t>(std::min(32766.0, RoundHalfEven(v)));
  }
  // The top rows saturate, so a draw of 32767 lies above every row.
  for (int i = 252; i <= 256; ++i) NormalTable[i] = 32766;
  SearchMemo.fill(0);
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
    uint8_t& memo = SearchMemo[static_cast<size_t>(a)];
    int idx = memo;
    if (idx == 0) {
      idx = SearchNormalTable(a);
      // Rows above 255 (only a damaged table gives them) are searched every time.
      if (idx <= 255) memo = static_cast<uint8_t>(idx);
    }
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

uint64_t RandomDrawCount() { return RandomSource.Draws + RandomSource.Next; }

void SetDrawScript(DrawScript* script) {
  Control.Draw = script;
  UpdateScripted();
}
DrawScript* CurrentDrawScript() { return Control.Draw; }
void SetFractionScript(FractionScript* script) {
  Control.Fraction = script;
  UpdateScripted();
}
FractionScript* CurrentFractionScript() { return Control.Fraction; }

void ResetRandom() {
  SeedRandomWith(kDefaultSeed);
  RandomSource.Draws = 0;
  RandomSource.Next = RandomSource.Made = 0;
  Control.Pinned = false;
  NormalTable.Clear();
  SearchMemo.fill(0);
}

}  // namespace vx
