// The picture scaled by the processor onto screens of other sizes.
#include "platform/scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vx {
namespace {

// Fills every pixel with a random 24-bit colour whose top byte is zero; a fixed seed makes the
// same picture on every run, so a failing pixel can be found again.
Surface Noise(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  Surface s(w, h);
  for (Pixel& p : s.px) p = rng() & 0xFFFFFF;
  return s;
}

// A row-major pixel buffer with a stride of `w`, filled with a known colour so that any pixel the
// scaler writes outside its placed rectangle shows up.
struct Screen {
  int w, h;
  std::vector<Pixel> px;
  Screen(int width, int height, Pixel fill) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
  Pixel At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

TEST(ScaleTest, ThePictureFillsAsMuchOfTheScreenAsItsAspectAllowsInTheMiddle) {
  struct Case {
    int sw, sh;
    Rect place;
  };
  // The picture keeps its 4:3 shape and is centred. For 1920x1080 the height limits it: 1080/768 =
  // 1.40625, and 1024 * 1.40625 = 1440 columns, leaving (1920 - 1440) / 2 = 240 on each side. For
  // 1280x1024 the width limits it: 768 * 1.25 = 960 rows, so there are 32 rows above and below. A
  // screen of zero width gives the empty rectangle.
  const Case cases[] = {
      {1024, 768, {0, 0, 1024, 768}},       {1920, 1080, {240, 0, 1680, 1080}},
      {1280, 1024, {0, 32, 1280, 992}},     {1366, 768, {171, 0, 1195, 768}},
      {800, 600, {0, 0, 800, 600}},         {2048, 1536, {0, 0, 2048, 1536}},
      {1024, 1280, {0, 256, 1024, 1024}},   {0, 768, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitPicture(1024, 768, c.sw, c.sh), c.place) << c.sw << "x" << c.sh;
}

TEST(ScaleTest, AtItsOwnSizeThePictureIsCopiedPixelForPixel) {
  const Surface pic = Noise(64, 48, 1);
  PictureScaler s;
  // The place is exactly 64x48, so no filtering is involved; `Scale` returns the screen rectangle
  // it wrote, and every pixel outside it must keep the fill.
  s.SetUp(64, 48, {3, 5, 67, 53});
  Screen screen(70, 60, 0x123456);
  EXPECT_EQ(s.Scale(pic, pic.Bounds(), screen.px.data(), screen.w), (Rect{3, 5, 67, 53}));
  const Rect place{3, 5, 67, 53};
  for (int y = 0; y < screen.h; ++y)
    for (int x = 0; x < screen.w; ++x)
      ASSERT_EQ(screen.At(x, y), place.Contains(x, y) ? pic.At(x - 3, y - 5) : 0x123456u) << x << "," << y;
}

// Each channel as a graphics card's linear filter gives it, sampling at the
// screen pixel's centre with the edges held.
double Reference(const Surface& pic, Rect place, int sx, int sy, int shift) {
  // Maps screen pixel `d` to a source position by pixel centres. For `from` 128 and `to` 240 with
  // `d` 10: 10.5 * 128 / 240 - 0.5 = 5.1, so `i0` is 5, `i1` is 6 and `f` is 0.1. At `d` 0 the
  // value -0.23 is clamped to 0, which holds the edge.
  auto axis = [](int d, int from, int to, int& i0, int& i1, double& f) {
    double u = (d + 0.5) * from / to - 0.5;
    u = std::clamp(u, 0.0, static_cast<double>(from - 1));
    i0 = static_cast<int>(std::floor(u));
    i1 = std::min(i0 + 1, from - 1);
    f = u - i0;
  };
  int x0, x1, y0, y1;
  double fx, fy;
  axis(sx - place.Left, pic.w, place.Width(), x0, x1, fx);
  axis(sy - place.Top, pic.h, place.Height(), y0, y1, fy);
  auto ch = [&](int x, int y) { return static_cast<double>((pic.At(x, y) >> shift) & 255); };
  // Bilinear blend: first across x on both rows, then across y.
  return (ch(x0, y0) * (1 - fx) + ch(x1, y0) * fx) * (1 - fy) + (ch(x0, y1) * (1 - fx) + ch(x1, y1) * fx) * fy;
}

TEST(ScaleTest, EveryScreenPixelIsTheLinearFilterOfThePicture) {
  const Surface pic = Noise(128, 96, 2);
  // One place is enlarged with bands at the sides (180x135), one is enlarged with bands above and
  // below (160x120), and one is shrunk (93x70). The screen is 4 pixels larger than the place.
  for (Rect place : {FitPicture(128, 96, 240, 135), FitPicture(128, 96, 160, 128), FitPicture(128, 96, 100, 70)}) {
    PictureScaler s;
    s.SetUp(pic.w, pic.h, place);
    Screen screen(place.Right + 4, place.Bottom + 4, 0);
    s.Scale(pic, pic.Bounds(), screen.px.data(), screen.w);
    for (int y = place.Top; y < place.Bottom; ++y)
      for (int x = place.Left; x < place.Right; ++x)
        for (int shift : {16, 8, 0})
          ASSERT_NEAR(static_cast<double>((screen.At(x, y) >> shift) & 255), Reference(pic, place, x, y, shift), 2.0)
              << "screen " << x << "," << y << " in " << place.Width() << "x" << place.Height();
  }
}

// The check is exact, with no tolerance: blending pixels of one colour must give back that colour,
// and the band colour must survive wherever the picture is not placed.
TEST(ScaleTest, OneColourStaysThatColourAndTheBandsAreLeftAlone) {
  const Pixel band = 0xABCDEF, colour = RGBPixel(201, 7, 99);
  const Surface pic(1024, 768, colour);
  PictureScaler s;
  const Rect place = FitPicture(1024, 768, 1920, 1080);
  s.SetUp(1024, 768, place);
  Screen screen(1920, 1080, band);
  s.Scale(pic, pic.Bounds(), screen.px.data(), screen.w);
  for (int y = 0; y < screen.h; ++y)
    for (int x = 0; x < screen.w; ++x) ASSERT_EQ(screen.At(x, y), place.Contains(x, y) ? colour : band) << x << "," << y;
}

// Scaling only what changed leaves the screen as scaling everything would:
// no seam where the changed part meets the rest.
TEST(ScaleTest, ScalingWhatChangedEqualsScalingTheWholePicture) {
  // The rectangles include single corner pixels, thin strips through the middle, and two that
  // reach past the picture's edges.
  const Rect changes[] = {
      {172, 118, 972, 758}, {250, 10, 996, 89}, {0, 0, 1, 1},     {1023, 767, 1024, 768},
      {511, 0, 513, 768},   {0, 383, 1024, 385}, {-50, -50, 40, 30}, {1000, 700, 1100, 900},
  };
  const Surface before = Noise(1024, 768, 3);
  for (auto [sw, sh] : {std::pair{1920, 1080}, std::pair{1280, 1024}, std::pair{1366, 768}, std::pair{800, 600}}) {
    const Rect place = FitPicture(1024, 768, sw, sh);
    for (const Rect& r : changes) {
      Surface after = before;
      const Surface fresh = Noise(1024, 768, 4);
      // Only the picture edit is clipped; the unclipped `r` goes to `Scale` below, so `Scale` must
      // cope with rectangles that reach outside the picture.
      const Rect in = Intersect(r, after.Bounds());
      for (int y = in.Top; y < in.Bottom; ++y)
        for (int x = in.Left; x < in.Right; ++x) after.At(x, y) = fresh.At(x, y);
      PictureScaler s;
      s.SetUp(1024, 768, place);
      Screen whole(sw, sh, 0), part(sw, sh, 0);
      s.Scale(after, after.Bounds(), whole.px.data(), sw);
      // `part` first shows the old picture in full; re-scaling just `r` must also redraw the
      // screen pixels whose filter reaches into the changed area, or a seam differs from `whole`.
      s.Scale(before, before.Bounds(), part.px.data(), sw);
      const Rect wrote = s.Scale(after, r, part.px.data(), sw);
      EXPECT_FALSE(IsEmpty(wrote)) << sw << "x" << sh;
      for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
          ASSERT_EQ(part.At(x, y), whole.At(x, y))
              << "screen " << sw << "x" << sh << ", changed " << r.Left << "," << r.Top << "-" << r.Right << ","
              << r.Bottom << ", at " << x << "," << y;
    }
  }
}

TEST(ScaleTest, ScreenPointsAndPicturePointsMapOntoEachOther) {
  PictureScaler s;
  s.SetUp(1024, 768, FitPicture(1024, 768, 1920, 1080));
  struct Case {
    int sx, sy, x, y;
  };
  // Screen points outside the place map outside the picture, rounding down. (0 - 240) / 1.40625 =
  // -170.7 becomes -171, and 239 gives -0.7, which becomes -1. The point one past the place's far
  // corner maps to 1024,768.
  const Case cases[] = {
      {240, 0, 0, 0},         {1679, 1079, 1023, 767}, {960, 540, 512, 384},
      {1680, 1080, 1024, 768}, {0, 0, -171, 0},        {239, 10, -1, 7},
  };
  for (const Case& c : cases) {
    int x = 0, y = 0;
    s.ToPicture(c.sx, c.sy, x, y);
    EXPECT_EQ(x, c.x) << c.sx << "," << c.sy;
    EXPECT_EQ(y, c.y) << c.sx << "," << c.sy;
  }
  // Every picture point comes back from the screen point it goes to.
  for (int y = 0; y < 768; y += 7)
    for (int x = 0; x < 1024; x += 5) {
      int sx, sy, bx, by;
      s.ToScreen(x, y, sx, sy);
      s.ToPicture(sx, sy, bx, by);
      ASSERT_EQ(bx, x);
      ASSERT_EQ(by, y);
    }
}

}  // namespace
}  // namespace vx
