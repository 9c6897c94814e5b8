// The bytes of a small fixed game's save, header noise forced, against
// tests/golden/save_small_game.txt: any change of the layout, an encoding,
// the checksum or the scramble shows as a diff. Re-bless as the README says.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "savegame/save_fixture.h"

namespace vx {
namespace {

class GoldenSave : public SaveTest {};

// Sixteen bytes a line, "offset: hex bytes", up to the last line with a
// byte that is not zero.
std::string HexLines(const std::vector<uint8_t>& file) {
  std::size_t end = file.size();
  while (end > 0 && file[end - 1] == 0) --end;
  std::ostringstream out;
  char buf[8];
  for (std::size_t line = 0; line < end; line += 16) {
    std::snprintf(buf, sizeof buf, "%05zx:", line);
    out << buf;
    for (std::size_t i = line; i < line + 16; ++i) {
      std::snprintf(buf, sizeof buf, " %02x", file[i]);
      out << buf;
    }
    out << '\n';
  }
  return out.str();
}

TEST_F(GoldenSave, SmallFixedGame) {
  SaveHooks.FillHeader = [](std::vector<uint8_t>& image) {
    for (std::size_t i = 0; i < kSaveDataStart; ++i) image[i] = static_cast<uint8_t>(i * 37 + 11);
  };
  ASSERT_TRUE(Save("golden")) << testing::PrintToString(MessagesShown());
  const std::vector<uint8_t> file = ReadBytes(SaveDir() / "golden.sav");
  ASSERT_EQ(file.size(), kSaveFileSize);
  const std::string actual = HexLines(file);

  const std::string path = std::string(VEXHOLM_SOURCE_DIR) + "/tests/golden/save_small_game.txt";
  const char* bless = std::getenv("VEXHOLM_BLESS");
  if (bless && std::string(bless) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " is missing: bless it (see tests/golden/README.md)";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "If the change is meant, re-bless (see tests/golden/README.md).";
}

}  // namespace
}  // namespace vx
