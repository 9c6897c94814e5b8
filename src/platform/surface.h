// Software surfaces: every picture the game draws into is a 32-bit pixel
// buffer of our own (0x00RRGGBB, the raw pixel value of the colour fills).
// Blits and fills are plain loops here; only the final present touches SDL.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

using Pixel = uint32_t;  // 0x00RRGGBB

constexpr Pixel RGBPixel(int r, int g, int b) {
  return (static_cast<Pixel>(r & 255) << 16) | (static_cast<Pixel>(g & 255) << 8) | static_cast<Pixel>(b & 255);
}

// A text or label colour as red, green, blue. Kept apart from Pixel so a raw
// fill value and a text colour cannot be mixed up silently.
struct Color {
  uint8_t r = 0, g = 0, b = 0;
  constexpr Pixel ToPixel() const { return RGBPixel(r, g, b); }
  friend constexpr bool operator==(Color, Color) = default;
};

// Left, Top, Right, Bottom; right and bottom exclusive. All zero stands for
// the whole surface.
struct Rect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  constexpr bool IsZero() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
  constexpr int32_t Width() const { return Right - Left; }
  constexpr int32_t Height() const { return Bottom - Top; }
  constexpr bool Contains(int32_t x, int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Rect Intersect(Rect a, Rect b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}
constexpr bool IsEmpty(Rect r) { return r.Left >= r.Right || r.Top >= r.Bottom; }

struct Surface {
  int w = 0, h = 0;
  std::vector<Pixel> px;

  Surface() = default;
  Surface(int width, int height, Pixel fill = 0) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
  bool Empty() const { return w <= 0 || h <= 0; }
  Pixel At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  Pixel& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  Rect Bounds() const { return {0, 0, w, h}; }
};

// Copies src rectangle to dst rectangle; different sizes stretch (nearest
// pixel). With a key, source pixels equal to it are not copied. Rectangles are
// clipped to both surfaces; an all-zero rectangle is the whole surface.
void Blit(Surface& dst, Rect dstRect, const Surface& src, Rect srcRect, const Pixel* key = nullptr);
// The same, but output outside every rectangle of `clip` is dropped.
void BlitClipped(Surface& dst, Rect dstRect, const Surface& src, Rect srcRect, const std::vector<Rect>& clip,
                 const Pixel* key = nullptr);
void Fill(Surface& dst, Rect r, Pixel value);

// Reads an uncompressed BMP (24 or 32 bits, or 8 bits with a palette) into a
// 32-bit surface. Returns false with a reason in `error` on anything else.
bool LoadBmp(const std::string& path, Surface& out, std::string& error);
bool DecodeBmp(const uint8_t* data, size_t size, Surface& out, std::string& error);
// Writes a 24-bit BMP; used by the content tools and the tests.
bool SaveBmp(const std::string& path, const Surface& s);
bool SavePng(const std::string& path, const Surface& s);

}  // namespace vx
