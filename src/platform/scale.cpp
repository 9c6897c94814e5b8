#include "platform/scale.h"

#include <algorithm>

namespace vx {

namespace {

// `a` and `b` mixed by `weight` (0: all `a`, 256: all `b`), red and blue
// together in one multiplication, green in another.
inline Pixel Mix(Pixel a, Pixel b, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t rb = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight + 0x800080) >> 8) & 0xFF00FF;
  const uint32_t g = (((a & 0x00FF00) * keep + (b & 0x00FF00) * weight + 0x008000) >> 8) & 0x00FF00;
  return rb | g;
}

// Divisions rounding toward minus and plus infinity (b > 0).
int FloorDiv(int64_t a, int64_t b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }
int CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

Rect FitPicture(int w, int h, int sw, int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return {};
  int pw = sw, ph = sh;
  if (static_cast<int64_t>(sw) * h <= static_cast<int64_t>(sh) * w)
    ph = static_cast<int>((static_cast<int64_t>(sw) * h + w / 2) / w);
  else
    pw = static_cast<int>((static_cast<int64_t>(sh) * w + h / 2) / h);
  const int left = (sw - pw) / 2, top = (sh - ph) / 2;
  return {left, top, left + pw, top + ph};
}

std::vector<PictureScaler::Tap> PictureScaler::Taps(int from, int to) {
  // Screen pixel d samples the picture where its centre falls:
  // (d + 0.5) * from / to - 0.5, between the pixels on either side.
  std::vector<Tap> taps(static_cast<size_t>(std::max(to, 0)));
  const int64_t den = 2 * static_cast<int64_t>(to);
  for (int d = 0; d < to; ++d) {
    const int64_t num = (2 * static_cast<int64_t>(d) + 1) * from - to;
    Tap t{0, 0};
    if (num > 0) {
      t.first = static_cast<int>(num / den);
      t.weight = static_cast<uint32_t>(((num % den) * 256 + den / 2) / den);
      if (t.weight == 256) {
        ++t.first;
        t.weight = 0;
      }
    }
    // Past the last pixel the edge is held, as a clamped texture's is.
    if (t.first >= from - 1) t = {from - 1, 0};
    taps[static_cast<size_t>(d)] = t;
  }
  return taps;
}

void PictureScaler::SetUp(int w, int h, Rect place) {
  w_ = w;
  h_ = h;
  place_ = place;
  cols_ = Taps(w, place.Width());
  rows_ = Taps(h, place.Height());
  row_.assign(static_cast<size_t>(std::max(w, 0)), 0);
}

void PictureScaler::Reached(const std::vector<Tap>& taps, int lo, int hi, int& first, int& last) {
  // Both the first pixel a tap reads and the last rise with the screen
  // position.
  const int n = static_cast<int>(taps.size());
  first = 0;
  while (first < n && taps[first].first + (taps[first].weight ? 1 : 0) < lo) ++first;
  last = first;
  while (last < n && taps[last].first < hi) ++last;
}

Rect PictureScaler::Scale(const Surface& picture, Rect changed, Pixel* screen, int pitch) {
  if (picture.w != w_ || picture.h != h_ || w_ <= 0 || h_ <= 0) return {};
  changed = Intersect(changed, picture.Bounds());
  if (IsEmpty(changed)) return {};
  int c0, c1, r0, r1;
  Reached(cols_, changed.Left, changed.Right, c0, c1);
  Reached(rows_, changed.Top, changed.Bottom, r0, r1);
  if (c0 >= c1 || r0 >= r1) return {};
  // The picture columns those screen columns read.
  const int x0 = cols_[static_cast<size_t>(c0)].first;
  const int x1 = std::min(w_ - 1, cols_[static_cast<size_t>(c1 - 1)].first + 1);
  for (int dy = r0; dy < r1; ++dy) {
    const Tap ty = rows_[static_cast<size_t>(dy)];
    const Pixel* a = picture.px.data() + static_cast<size_t>(ty.first) * w_;
    const Pixel* b = ty.weight ? a + w_ : a;
    for (int x = x0; x <= x1; ++x) row_[static_cast<size_t>(x)] = Mix(a[x], b[x], ty.weight);
    Pixel* out = screen + static_cast<size_t>(place_.Top + dy) * pitch + place_.Left;
    for (int dx = c0; dx < c1; ++dx) {
      const Tap tx = cols_[static_cast<size_t>(dx)];
      const Pixel left = row_[static_cast<size_t>(tx.first)];
      out[dx] = tx.weight ? Mix(left, row_[static_cast<size_t>(tx.first) + 1], tx.weight) : left;
    }
  }
  return {place_.Left + c0, place_.Top + r0, place_.Left + c1, place_.Top + r1};
}

void PictureScaler::ToPicture(int sx, int sy, int& x, int& y) const {
  x = place_.Width() > 0 ? FloorDiv(static_cast<int64_t>(sx - place_.Left) * w_, place_.Width()) : 0;
  y = place_.Height() > 0 ? FloorDiv(static_cast<int64_t>(sy - place_.Top) * h_, place_.Height()) : 0;
}

void PictureScaler::ToScreen(int x, int y, int& sx, int& sy) const {
  // The first screen pixel inside the picture pixel.
  sx = place_.Left + (w_ > 0 ? CeilDiv(static_cast<int64_t>(x) * place_.Width(), w_) : 0);
  sy = place_.Top + (h_ > 0 ? CeilDiv(static_cast<int64_t>(y) * place_.Height(), h_) : 0);
}

}  // namespace vx
