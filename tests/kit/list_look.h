// Test support: a list view as its window draws it, read off the pixels:
// how much of the selected row's band shows, and whether the scroll bar
// stands at the right edge.
#pragma once

#include "platform/ui.h"

namespace vx {

struct ListLook {
  int BandTop = -1;     // the band's first pixel row inside the list; -1 when none shows
  int BandHeight = 0;   // its height in pixels: RowHeight when the row shows whole
  bool ScrollBar = false;
};

inline ListLook LookAtList(const Window& w, const Control& list) {
  Surface screen(1024, 768, 0);
  DrawWindow(screen, w);
  const Pixel band = RGBPixel(0, 0, 128), back = list.BackColor.ToPixel();
  const int left = w.Place.Left + list.Left, top = w.Place.Top + list.Top;
  const int right = left + list.Width;
  ListLook look;
  // The bar's up arrow fills the top right corner; without it the corner is
  // the list's own colour, or the header's.
  const Pixel corner = screen.At(right - 1, top + 1);
  look.ScrollBar = corner != back && corner != band;
  // Down the column just left of where the bar stands, past the rows' texts.
  const int x = right - kScrollBarWidth - 2;
  for (int y = top; y < top + list.Height; ++y) {
    if (screen.At(x, y) != band) continue;
    if (look.BandTop < 0) look.BandTop = y - top;
    ++look.BandHeight;
  }
  return look;
}

}  // namespace vx
