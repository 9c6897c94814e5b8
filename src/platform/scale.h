// The picture on a screen of another size without a graphics card: scaled
// by the processor straight into the window's pixels, its aspect kept and
// smoothed as a card's linear filter would. Only what changed is scaled
// again, and it comes out exactly as a scaling of the whole picture would.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace vx {

// Where a w x h picture goes on a screen of sw x sh: as large as fits with
// its aspect kept, in the middle.
Rect FitPicture(int w, int h, int sw, int sh);

class PictureScaler {
 public:
  // A picture of w x h shown in `place` of the screen.
  void SetUp(int w, int h, Rect place);
  int PictureWidth() const { return w_; }
  int PictureHeight() const { return h_; }
  Rect Place() const { return place_; }

  // Scales what changed (`changed` of `picture`, which holds the whole
  // picture as shown) into `screen`: 32-bit pixels 0x00RRGGBB, `pitch`
  // pixels a row. Returns the part of the screen it wrote.
  Rect Scale(const Surface& picture, Rect changed, Pixel* screen, int pitch);

  // A screen point to the picture's (possibly outside it) and back.
  void ToPicture(int sx, int sy, int& x, int& y) const;
  void ToScreen(int x, int y, int& sx, int& sy) const;

 private:
  // A screen column or row takes picture column or row `first` and, by
  // `weight` (0 to 256), the one after it.
  struct Tap {
    int first;
    uint32_t weight;
  };
  static std::vector<Tap> Taps(int from, int to);
  // The screen columns or rows whose taps read [lo, hi) of the picture.
  static void Reached(const std::vector<Tap>& taps, int lo, int hi, int& first, int& last);

  int w_ = 0, h_ = 0;
  Rect place_{};
  std::vector<Tap> cols_, rows_;
  std::vector<Pixel> row_;  // one picture row, blended between two
};

}  // namespace vx
