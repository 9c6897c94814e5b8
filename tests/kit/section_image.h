// Test support for the saved-game sections: a section written into a fresh
// 65,536-byte image, that image cut short, and the error number a read
// throws. Include from tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/save_codec.h"

namespace vx {

struct WrittenSection {
  std::vector<uint8_t> Image = std::vector<uint8_t>(kSaveFileSize, 0);
  std::size_t End = kSaveDataStart;  // the first byte after the section
  std::size_t Size() const { return End - kSaveDataStart; }
};

// Runs `write(SaveWriter&)` from the start of the data.
template <typename Write>
WrittenSection WriteSectionImage(Write write) {
  WrittenSection s;
  SaveWriter out(s.Image);
  write(out);
  s.End = out.Pos();
  return s;
}

// The image ending `missing` bytes before the section does.
inline std::vector<uint8_t> CutShort(const WrittenSection& s, std::size_t missing) {
  return std::vector<uint8_t>(s.Image.begin(), s.Image.begin() + static_cast<std::ptrdiff_t>(s.End - missing));
}

// The number of the SaveError `read()` throws; 0 when it throws none.
template <typename Read>
int SaveErrorNumber(Read read) {
  try {
    read();
  } catch (const SaveError& e) {
    return e.Number;
  }
  return 0;
}

}  // namespace vx
