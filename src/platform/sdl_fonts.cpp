#include "platform/sdl_fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace vx {

namespace {

constexpr const char* kLiberation = "/usr/share/fonts/truetype/liberation2/";
constexpr const char* kLiberationOld = "/usr/share/fonts/truetype/liberation/";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

enum class Face { Sans, Mono, Serif, System };

struct FamilyEntry {
  const char* name;
  Face face;
  double pixelsPerPoint = kPixelsPerPoint;
};

// Liberation fonts share the metrics of Arial, Courier New and Times New
// Roman; the old bitmap faces ("System", "MS Sans Serif") are sans serifs too.
// "System" was a raster font whose 10-point cell fits the message lines, 12 px
// apart: an outline face at 13 px is 15 px tall with its descent, so the next
// line's background would cut off the descenders. At one pixel a point the
// whole cell is 12 px. "Courier" was a raster font too, 9 px wide at 12
// points: the mono face at 15 px has that width and a 17 px line, so the
// help's 31 lines fit their box and clear the keypad picture beside them.
constexpr FamilyEntry kFamilies[] = {
    {"Arial", Face::Sans},          {"Courier New", Face::Mono},           {"Courier", Face::Mono, 1.25},
    {"System", Face::System, 1.0},  {"MS Sans Serif", Face::Sans},         {"Microsoft Sans Serif", Face::Sans},
    {"Times New Roman", Face::Serif},
};
constexpr Face kDefaultFace = Face::Sans;

struct Candidate {
  const char* folder;
  const char* regular;
  const char* bold;
};

std::vector<Candidate> Candidates(Face f) {
  switch (f) {
    case Face::Mono:
      return {{kLiberation, "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"},
              {kLiberationOld, "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"},
              {kDejaVu, "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"}};
    case Face::Serif:
      return {{kLiberation, "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"},
              {kLiberationOld, "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"},
              {kDejaVu, "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"}};
    case Face::System:
      // DejaVu's taller small letters read better at 10 px.
      return {{kDejaVu, "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
              {kLiberation, "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
              {kLiberationOld, "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}};
    case Face::Sans:
      break;
  }
  return {{kLiberation, "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
          {kLiberationOld, "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
          {kDejaVu, "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};
}

bool SameName(const std::string& a, const char* b) {
  size_t n = std::char_traits<char>::length(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool IsFile(const std::string& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

const FamilyEntry* FindFamily(const std::string& family) {
  for (const FamilyEntry& e : kFamilies)
    if (SameName(family, e.name)) return &e;
  return nullptr;
}

}  // namespace

FontFile ResolveFont(const std::string& family, bool bold) {
  const FamilyEntry* entry = FindFamily(family);
  const Face face = entry ? entry->face : kDefaultFace;
  const double scale = entry ? entry->pixelsPerPoint : kPixelsPerPoint;
  for (const Candidate& c : Candidates(face)) {
    std::string folder = c.folder;
    if (bold && IsFile(folder + c.bold)) return {folder + c.bold, true, scale};
    if (IsFile(folder + c.regular)) return {folder + c.regular, false, scale};
  }
  return {};
}

std::vector<std::string> KnownFontFamilies() {
  std::vector<std::string> v;
  for (const FamilyEntry& e : kFamilies) v.push_back(e.name);
  return v;
}

int FontPixels(double points, double pixelsPerPoint) {
  if (!(points > 0)) return 1;
  return std::clamp(static_cast<int>(std::lround(points * pixelsPerPoint)), 1, 1000);
}

}  // namespace vx
