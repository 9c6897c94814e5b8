/*
 * Tests the input-file gate: CheckInputFile and ReadInputFile accept only regular files, or links
 * to them, of at most kMaxInputFileBytes, and each refusal gives a reason that names the path. It
 * also tests that LoadBmp and LoadMediaPicture pass those refusals on. Each InputFileTest test
 * gets its own folder, named from the process id and the test name, cleared in SetUp and removed
 * in TearDown. The odd files come from MakeOddFile, and each read of one runs inside
 * FinishesWithoutWaiting.
 */
#include "platform/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "game_test.h"
#include "odd_files.h"
#include "platform/display.h"
#include "platform/surface.h"

namespace fs = std::filesystem;

namespace vx {
namespace {

class InputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vexholm_input_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers from an earlier run with the same process id and test name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The error_code overload reports a failed removal into ec and does not throw during teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(InputFileTest, ARegularFileIsReadWhole) {
  // The length is given because the literal holds a NUL; the byte compare then shows that nothing
  // stops at the NUL or changes the newline.
  const std::string content("abc\0def\n", 8);
  std::ofstream(dir_ / "data.bin", std::ios::binary) << content;
  std::string bytes, error;
  EXPECT_TRUE(CheckInputFile((dir_ / "data.bin").string(), error)) << error;
  ASSERT_TRUE(ReadInputFile((dir_ / "data.bin").string(), bytes, error)) << error;
  EXPECT_EQ(bytes, content);
  // A link to a regular file is that file.
  fs::create_symlink(dir_ / "data.bin", dir_ / "link.bin");
  ASSERT_TRUE(ReadInputFile((dir_ / "link.bin").string(), bytes, error)) << error;
  EXPECT_EQ(bytes, content);
  // An empty file is a file; what it lacks is its reader's business.
  std::ofstream(dir_ / "empty.bin");
  ASSERT_TRUE(ReadInputFile((dir_ / "empty.bin").string(), bytes, error)) << error;
  EXPECT_TRUE(bytes.empty());
}

TEST_F(InputFileTest, OnlyRegularFilesOfASaneSizeAreRead) {
  struct Expect {
    OddFile kind;
    const char* reason;
  };
  // Each kind has its own reason text, and the error must also contain the full path.
  for (const Expect& c : {Expect{OddFile::NamedPipe, "not a regular file"}, Expect{OddFile::Folder, "is a folder"},
                          Expect{OddFile::TooLarge, "too large"}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const fs::path path = dir_ / "Liste.xml";
    MakeOddFile(path, c.kind);
    std::string error;
    EXPECT_FALSE(CheckInputFile(path.string(), error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    // Filled in advance, so the test sees that a refused read empties the output.
    std::string bytes = "left over";
    bool read = true;
    FinishesWithoutWaiting(path, [&] { read = ReadInputFile(path.string(), bytes, error); });
    EXPECT_FALSE(read);
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error, bytes;
  // With no file there, the read fails with "cannot open".
  EXPECT_FALSE(ReadInputFile((dir_ / "missing.xml").string(), bytes, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

// A file of exactly the limit passes; the same file with the limit passed as one lower is too
// large, so the limit is inclusive.
TEST_F(InputFileTest, TheLimitItselfIsAllowed) {
  const fs::path path = dir_ / "big.bmp";
  std::ofstream(path).close();
  fs::resize_file(path, kMaxInputFileBytes);
  std::string error;
  EXPECT_TRUE(CheckInputFile(path.string(), error)) << error;
  EXPECT_FALSE(CheckInputFile(path.string(), error, kMaxInputFileBytes - 1));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// For each kind in kOddFiles, LoadBmp must fail with a reason and leave the 2x2 surface as it was.
TEST_F(InputFileTest, PicturesThatAreNoRegularFileAreRefusedWithAReason) {
  for (const OddFileCase& c : kOddFiles) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir_ / "essentials.bmp";
    MakeOddFile(path, c.kind);
    Surface s(2, 2, 7);
    std::string error;
    bool loaded = true;
    FinishesWithoutWaiting(path, [&] { loaded = LoadBmp(path.string(), s, error); });
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(s.w, 2);  // left as it was
  }
}

class MediaPictureTest : public GameTest {};

// LoadMediaPicture finds the name in Display.MediaFolder. For each odd file it must raise exactly
// one message box, starting with the error-53 text and containing the reader's reason with the
// full path, and then throw ProgramExit.
TEST_F(MediaPictureTest, ASheetThatIsNoRegularFileOfASaneSizeEndsTheProgramWithItsBox) {
  const fs::path dir = fs::temp_directory_path() / ("vexholm_picture_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Display.MediaFolder = dir.string();
  for (const OddFileCase& c : kOddFiles) {
    SCOPED_TRACE(c.what);
    MakeOddFile(dir / "essentials.bmp", c.kind);
    // Cleared for each kind, so that exactly one box is counted per case.
    sys->messageBoxes.clear();
    Surface s;
    FinishesWithoutWaiting(dir / "essentials.bmp",
                           [&s] { EXPECT_THROW(LoadMediaPicture("essentials.bmp", s), ProgramExit); });
    ASSERT_EQ(sys->messageBoxes.size(), 1u);
    EXPECT_EQ(sys->messageBoxes[0].rfind("What now ?!? Error number 53: File not found or unreadable\n", 0), 0u)
        << sys->messageBoxes[0];
    EXPECT_NE(sys->messageBoxes[0].find("BMP reader: " + (dir / "essentials.bmp").string() + " is "), std::string::npos)
        << sys->messageBoxes[0];
  }
  // This fixture has no TearDown of its own shown here, so the folder is removed at the end of the
  // test.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vx
