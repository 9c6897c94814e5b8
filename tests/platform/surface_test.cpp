/*
 * Exercises Fill, Blit and BlitClipped on Surface: clipping against both surfaces, nearest-pixel
 * stretching when the two rectangles differ in size, the optional colour key, all-zero rectangles
 * standing for the whole surface, overlapping copies within one surface, and empty surfaces. Each
 * destination starts filled with kUnder, so any pixel still kUnder afterwards was never written.
 * Tests walk tables of cases and check every pixel, or chosen corners, against what a traced
 * source position predicts.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// The starting colour of every destination; a pixel that still equals it was left untouched.
constexpr Pixel kUnder = RGBPixel(1, 2, 3);
constexpr Pixel kBlue = RGBPixel(0, 0, 255);
// One step off the key in blue, showing the key matches only an exact pixel.
constexpr Pixel kNearBlue = RGBPixel(0, 0, 254);
constexpr Pixel kRed = RGBPixel(200, 10, 10);

// Every pixel different, so a misplaced copy shows.
Surface Numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.At(x, y) = RGBPixel(x, y, 100);
  return s;
}

TEST(SurfaceTest, ColourKeySkipsPureBlueOnlyAndOnlyWhenKeyed) {
  // 37 wide so the vectorised row has a remainder; blue, near-blue, red repeating.
  Surface src(37, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 37; ++x) src.At(x, y) = x % 3 == 0 ? kBlue : x % 3 == 1 ? kNearBlue : kRed;
  struct Case {
    const char* name;
    bool keyed;
    int scale;  // 2 takes the stretching path
  };
  for (Case c : {Case{"keyed", true, 1}, Case{"unkeyed", false, 1}, Case{"keyed stretched", true, 2},
                 Case{"unkeyed stretched", false, 2}}) {
    Surface dst(80, 4, kUnder);
    // A null key pointer disables keying; {} as the source rectangle takes the whole 37x2 source.
    Blit(dst, {0, 0, 37 * c.scale, 2 * c.scale}, src, {}, c.keyed ? &kBlue : nullptr);
    for (int y = 0; y < 2 * c.scale; ++y)
      for (int x = 0; x < 37 * c.scale; ++x) {
        // Nearest-pixel expectation: with scale 2, destination x=5 reads source x=2.
        Pixel s = src.At(x / c.scale, y / c.scale);
        Pixel want = (c.keyed && s == kBlue) ? kUnder : s;
        ASSERT_EQ(dst.At(x, y), want) << c.name << " at " << x << "," << y;
      }
    // The column just past the written width must stay kUnder, so the blit does not run over.
    EXPECT_EQ(dst.At(37 * c.scale, 0), kUnder) << c.name;
  }
}

TEST(SurfaceTest, AllZeroRectanglesMeanTheWholeSurface) {
  Surface dst(20, 10, kUnder);
  Fill(dst, {}, kRed);
  for (Pixel p : dst.px) ASSERT_EQ(p, kRed);

  Surface src = Numbered(20, 10);
  Blit(dst, {}, src, {});
  EXPECT_EQ(dst.px, src.px);

  // Whole to whole with different sizes stretches: the full-screen case.
  Surface screen(1024, 768, kUnder);
  Surface half = Numbered(512, 384);
  // 512x384 into 1024x768 doubles both ways; the loops sample every fifth column and seventh row.
  Blit(screen, {}, half, {});
  for (int y = 0; y < 768; y += 7)
    for (int x = 0; x < 1024; x += 5) ASSERT_EQ(screen.At(x, y), half.At(x / 2, y / 2)) << x << "," << y;
  // The far corner must map to the source's last pixel, not past it.
  EXPECT_EQ(screen.At(1023, 767), half.At(511, 383));
}

TEST(SurfaceTest, SameSizeBlitsClipAtBothSurfacesEdges) {
  const Surface src = Numbered(4, 4);
  struct Case {
    const char* name;
    Rect dstRect, srcRect;
    Rect written;  // the destination pixels that change
    int sx, sy;    // source pixel landing on written's top-left
  };
  // Rects read Left, Top, Right, Bottom with Right and Bottom exclusive. For "negative corner",
  // destination columns -2..-1 and row -1 are clipped, so writing starts at (0,0) with source
  // pixel (2,1).
  const Case cases[] = {
      {"inside", {2, 3, 6, 7}, {}, {2, 3, 6, 7}, 0, 0},
      {"negative corner", {-2, -1, 2, 3}, {}, {0, 0, 2, 3}, 2, 1},
      {"past right and bottom", {6, 6, 10, 10}, {}, {6, 6, 8, 8}, 0, 0},
      {"source sticks out above left", {0, 0, 4, 4}, {-1, -1, 3, 3}, {1, 1, 4, 4}, 0, 0},
      {"source sticks out below right", {4, 4, 8, 8}, {2, 2, 6, 6}, {4, 4, 6, 6}, 2, 2},
      {"sub-rectangle of the source", {0, 0, 2, 1}, {1, 2, 3, 3}, {0, 0, 2, 1}, 1, 2},
      {"entirely off the surface", {-10, 0, -6, 4}, {}, {0, 0, 0, 0}, 0, 0},
      {"inverted rectangle", {4, 4, 0, 0}, {}, {0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    Surface dst(8, 8, kUnder);
    Blit(dst, c.dstRect, src, c.srcRect);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // Maps a written pixel back to the source by its offset from written's top-left plus (sx,
        // sy).
        Pixel want = c.written.Contains(x, y) ? src.At(x - c.written.Left + c.sx, y - c.written.Top + c.sy) : kUnder;
        ASSERT_EQ(dst.At(x, y), want) << c.name << " at " << x << "," << y;
      }
  }
}

TEST(SurfaceTest, StretchTakesTheNearestPixelOfTheWholeRectangleEvenWhenClipped) {
  const Surface src = Numbered(32, 32);
  {
    Surface dst(64, 64, kUnder);
    Blit(dst, {0, 0, 64, 64}, src, {0, 0, 32, 32});
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) ASSERT_EQ(dst.At(x, y), src.At(x / 2, y / 2)) << x << "," << y;
  }
  {
    // Half the enlarged picture hangs off the top-left: what shows is its
    // lower-right quarter, not a squeezed whole.
    Surface dst(64, 64, kUnder);
    // A 64x64 rectangle for a 32x32 source is scale 2; destination (0,0) lies 32 pixels into it,
    // so it reads source (16,16).
    Blit(dst, {-32, -32, 32, 32}, src, {});
    EXPECT_EQ(dst.At(0, 0), src.At(16, 16));
    EXPECT_EQ(dst.At(31, 31), src.At(31, 31));
    EXPECT_EQ(dst.At(32, 32), kUnder);
  }
  {
    Surface dst(16, 16, kUnder);
    // 32x32 into 16x16 halves the picture: destination x reads source 2x.
    Blit(dst, {}, src, {});
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(dst.At(x, y), src.At(2 * x, 2 * y)) << x << "," << y;
  }
  {
    // Source rows and columns outside the source are dropped, not read.
    Surface dst(16, 16, kUnder);
    // An 8x8 source rectangle into 16x16 is scale 2; source columns 32..35 do not exist, so
    // destination 8..15 stay kUnder, while (7,7) reads 28+3=31.
    Blit(dst, {0, 0, 16, 16}, src, {28, 28, 32 + 4, 32 + 4});
    EXPECT_EQ(dst.At(0, 0), src.At(28, 28));
    EXPECT_EQ(dst.At(7, 7), src.At(31, 31));
    EXPECT_EQ(dst.At(8, 8), kUnder);
    EXPECT_EQ(dst.At(15, 0), kUnder);
    // The same above and left of the source.
    Surface dst2(16, 16, kUnder);
    // Destination 0..7 correspond to source -4..-1 and are skipped; destination 8 reads source 0.
    Blit(dst2, {0, 0, 16, 16}, src, {-4, -4, 4, 4});
    EXPECT_EQ(dst2.At(7, 7), kUnder);
    EXPECT_EQ(dst2.At(8, 8), src.At(0, 0));
    EXPECT_EQ(dst2.At(15, 15), src.At(3, 3));
  }
}

TEST(SurfaceTest, ClippedBlitWritesOnlyInsideTheClipRectangles) {
  const Surface src = Numbered(16, 16);
  // The last clip rectangle runs past the 16x16 destination; only 14..15 of it lie inside.
  const std::vector<Rect> clip = {{0, 0, 4, 4}, {8, 8, 12, 12}, {14, 14, 40, 40}};
  struct Case {
    const char* name;
    Rect dstRect;
    int scale;
  };
  for (Case c : {Case{"same size", {0, 0, 16, 16}, 1}, Case{"stretched", {0, 0, 32, 32}, 2}}) {
    // Numbered pixels always have blue 100, so the key matches none and both runs expect the same
    // result.
    for (const Pixel* key : {static_cast<const Pixel*>(nullptr), &kBlue}) {
      Surface dst(16, 16, kUnder);
      BlitClipped(dst, c.dstRect, src, {}, clip, key);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          bool inside = false;
          for (const Rect& r : clip) inside = inside || r.Contains(x, y);
          Pixel want = inside ? src.At(x / c.scale, y / c.scale) : kUnder;
          ASSERT_EQ(dst.At(x, y), want) << c.name << (key ? " keyed" : "") << " at " << x << "," << y;
        }
    }
  }
  Surface dst(16, 16, kUnder);
  // An empty clip list lets nothing through.
  BlitClipped(dst, {}, src, {}, {});
  for (Pixel p : dst.px) ASSERT_EQ(p, kUnder) << "no clip rectangle lets nothing through";
}

TEST(SurfaceTest, FillClipsToTheSurface) {
  struct Case {
    const char* name;
    Rect r;
    Rect filled;
  };
  const Case cases[] = {
      {"inside", {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"negative", {-5, -5, 2, 1}, {0, 0, 2, 1}},
      {"past the edges", {6, 3, 100, 100}, {6, 3, 8, 6}},
      {"inverted", {5, 5, 2, 2}, {}},
      {"one-sided zero", {0, 0, 0, 6}, {}},
  };
  for (const Case& c : cases) {
    Surface dst(8, 6, kUnder);
    Fill(dst, c.r, kRed);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(dst.At(x, y), c.filled.Contains(x, y) ? kRed : kUnder) << c.name;
  }
}

TEST(SurfaceTest, BlitWithinOneSurfaceReadsTheOriginalPixels) {
  const Surface before = Numbered(40, 3);
  for (const Pixel* key : {static_cast<const Pixel*>(nullptr), &kBlue}) {
    Surface s = before;
    // Source and destination overlap, shifted by (1,1); a forward row copy would read pixels it
    // had already overwritten, so the expected values come from before.
    Blit(s, {1, 1, 40, 3}, s, {0, 0, 39, 2}, key);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 40; ++x) {
        // Row 0 and column 0 lie outside the destination rectangle and keep their old values.
        Pixel want = (x >= 1 && y >= 1) ? before.At(x - 1, y - 1) : before.At(x, y);
        ASSERT_EQ(s.At(x, y), want) << (key ? "keyed " : "") << x << "," << y;
      }
  }
}

TEST(SurfaceTest, EmptySurfacesAreLeftAlone) {
  // A default Surface has no pixels; every call must return without writing to it or resizing it.
  Surface empty;
  Surface dst(4, 4, kUnder);
  Blit(dst, {}, empty, {});
  Blit(empty, {}, dst, {});
  Fill(empty, {}, kRed);
  BlitClipped(empty, {}, dst, {}, {{0, 0, 4, 4}});
  for (Pixel p : dst.px) EXPECT_EQ(p, kUnder);
  EXPECT_TRUE(empty.px.empty());
}

}  // namespace
}  // namespace vx
