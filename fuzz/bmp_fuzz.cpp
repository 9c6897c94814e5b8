// Feeds arbitrary bytes to the BMP reader: every picture the game shows
// comes from a file a player could replace.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::Surface s;
  std::string error;
  if (!vx::DecodeBmp(data, size, s, error)) {
    if (error.empty() || !s.Empty()) __builtin_trap();
    return 0;
  }
  if (!error.empty() || s.w <= 0 || s.h <= 0 || s.w > 16384 || s.h > 16384 ||
      s.px.size() != static_cast<size_t>(s.w) * static_cast<size_t>(s.h))
    __builtin_trap();
  // Our surfaces are opaque 0x00RRGGBB.
  for (vx::Pixel p : s.px)
    if (p >> 24) __builtin_trap();
  return 0;
}
