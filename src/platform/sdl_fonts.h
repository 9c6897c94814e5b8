// Where the Windows font families the screens name are found on this
// machine: free fonts with the same metrics where they exist.
#pragma once

#include <string>
#include <vector>

namespace vx {

// Windows sizes are points at 96 dpi; fonts open at a pixel size.
constexpr double kPixelsPerPoint = 4.0 / 3.0;

struct FontFile {
  std::string path;         // empty when no candidate file exists
  bool boldFromFile = false;  // the path is a bold face; otherwise bold must be synthesised
  double pixelsPerPoint = kPixelsPerPoint;  // 96 dpi, except where the table gives the face its own scale
};

// The file for `family` (matched ignoring case; unknown names get the default
// family). Looks through a fixed list of candidate paths.
FontFile ResolveFont(const std::string& family, bool bold);
// The family names the table knows, for tests and diagnostics.
std::vector<std::string> KnownFontFamilies();
// The pixel size a font opens at for `points`.
int FontPixels(double points, double pixelsPerPoint = kPixelsPerPoint);

}  // namespace vx
