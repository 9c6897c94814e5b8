#include "savegame/savegame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "core/gamedata.h"
#include "core/random.h"
#include "platform/platform.h"
#include "player/skills.h"
#include "render/messages.h"

namespace vx {

namespace fs = std::filesystem;

SaveGameState Saves;
SaveHookState SaveHooks = RealSaveHooks();

namespace {

// The sections in file order. A section is one line here and one member of
// StagedGame.
struct Section {
  void (*Write)(SaveWriter& out);
  void (*Read)(SaveReader& in, StagedGame& staged);
  void (*Commit)(const StagedGame& staged);
};
#define VX_SECTION(Name, member)                                            \
  Section{Write##Name##Section,                                             \
          [](SaveReader& in, StagedGame& g) { Read##Name##Section(in, g.member); }, \
          [](const StagedGame& g) { Commit##Name##Section(g.member); }}
const Section kSections[] = {
    VX_SECTION(Player, Player),
    VX_SECTION(Pack, Pack),
    VX_SECTION(Monsters, Monsters),
    VX_SECTION(Objects, Objects),
    VX_SECTION(Stocks, Stocks),
};
#undef VX_SECTION

// Noise as the file format has it: each byte 1 to 255, and one in four 0.
void DrawHeaderNoise(std::vector<uint8_t>& image) {
  for (std::size_t i = 0; i < kSaveDataStart; ++i) {
    const int16_t noise = RandomInt(255);
    const bool zero = RandomInt(4) == 1;
    image[i] = zero ? 0 : static_cast<uint8_t>(noise);
  }
}

[[noreturn]] void DiskError(int err, bool reading) {
  switch (err) {
    case ENOENT:
      if (reading) throw SaveError{kSaveFileNotFound, "File not found"};
      [[fallthrough]];
    case ENOTDIR:
      throw SaveError{kSavePathNotFound, "Path not found"};
    case EACCES:
    case EPERM:
    case EROFS:
      throw SaveError{kSavePermissionDenied, "Permission denied"};
    case ENOSPC:
    case EDQUOT:
      throw SaveError{kSaveDiskFull, "Disk full"};
    default:
      throw SaveError{kSaveIoError, "Device I/O error"};
  }
}

// A step of the write: a test may make it fail as the disk would.
void Step(SaveWriteStep step) {
  if (SaveHooks.FailStep && SaveHooks.FailStep(step)) {
    const int n = SaveHooks.FailNumber;
    throw SaveError{n, n == kSaveDiskFull ? "Disk full" : "Device I/O error"};
  }
}

// The image goes to a temporary file beside the target, reaches the disk,
// and only then takes the target's name: a failure at any step removes the
// temporary file and leaves the target as it was.
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& image) {
  const fs::path target(path);
  std::error_code ec;
  if (!fs::is_directory(target.parent_path(), ec)) throw SaveError{kSavePathNotFound, "Path not found"};
  std::string leaf = ".";
  leaf += target.filename().string();
  leaf += ".XXXXXX";
  std::string temp = (target.parent_path() / leaf).string();
  int fd = -1;
  bool created = false;
  try {
    Step(SaveWriteStep::Create);
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) DiskError(errno, false);
    created = true;
    ::fchmod(fd, 0644);
    Step(SaveWriteStep::Write);
    for (std::size_t done = 0; done < image.size();) {
      const ssize_t n = ::write(fd, image.data() + done, image.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) DiskError(n < 0 ? errno : EIO, false);
      done += static_cast<std::size_t>(n);
    }
    Step(SaveWriteStep::Flush);
    if (::fsync(fd) != 0) DiskError(errno, false);
    Step(SaveWriteStep::Close);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) DiskError(errno, false);
    Step(SaveWriteStep::Rename);
    if (::rename(temp.c_str(), path.c_str()) != 0) DiskError(errno, false);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    if (created) ::unlink(temp.c_str());
    throw;
  }
  // The new name on the disk too; the file itself is already there.
  const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// The file whole, when it is a regular file of exactly 65,536 bytes.
std::vector<uint8_t> ReadSaveFile(const std::string& path) {
  // Not blocking: a named pipe in the folder must not hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    std::error_code ec;
    if (errno == ENOENT && !fs::is_directory(fs::path(path).parent_path(), ec)) DiskError(ENOTDIR, true);
    DiskError(errno, true);
  }
  std::vector<uint8_t> file(kSaveFileSize);
  try {
    struct stat st {};
    if (::fstat(fd, &st) != 0) DiskError(errno, true);
    if (!S_ISREG(st.st_mode)) throw SaveError{kSaveBadLength, "Not a saved game"};
    if (st.st_size != static_cast<off_t>(kSaveFileSize))
      throw SaveError{kSaveBadLength, "The file is not 65,536 bytes long"};
    std::size_t done = 0;
    while (done < file.size()) {
      const ssize_t n = ::read(fd, file.data() + done, file.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) DiskError(errno, true);
      if (n == 0) throw SaveError{kSaveBadLength, "The file is not 65,536 bytes long"};
      done += static_cast<std::size_t>(n);
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return file;
}

// A bare file name: no folder, nothing that climbs out of the save folder.
void CheckBareName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    throw SaveError{kSaveBadFileName, "Bad file name"};
}

bool EndsInSav(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".sav";
}

// The name WriteFileAtomically gives its temporary file: "." + the save's
// file name + ".XXXXXX", the six filled in by mkostemp with letters and
// digits.
bool IsSaveTemporaryName(const std::string& name) {
  constexpr std::size_t kTail = 7;  // ".XXXXXX"
  if (name.size() < 1 + 4 + kTail || name[0] != '.' || name[name.size() - kTail] != '.') return false;
  for (std::size_t i = name.size() - kTail + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return EndsInSav(name.substr(1, name.size() - 1 - kTail));
}

bool WritableFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec) && ::access(p.c_str(), W_OK | X_OK) == 0;
}

fs::path ProgramSaveFolder() { return fs::path(Sys().ProgramFolder()) / "Save"; }

// The user's data folder for the game's saves; empty when there is no home.
fs::path UserSaveFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return fs::path(data) / "vexholm" / "Save";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / "vexholm" / "Save";
  return {};
}

void ShowFailure(const char* first, const SaveError& e) {
  ShowMessage(first, "Red");
  ShowMessage(">Error " + std::to_string(e.Number) + " : " + e.Description, "Red");
  Saves.SaveFailed = true;
}

}  // namespace

SaveHookState RealSaveHooks() {
  SaveHookState h;
  h.FillHeader = DrawHeaderNoise;
  return h;
}

std::string SaveFolder() {
  const fs::path beside = ProgramSaveFolder();
  if (WritableFolder(beside)) return beside.string();
  const fs::path user = UserSaveFolder();
  std::error_code ec;
  if (!user.empty() && fs::is_directory(user, ec)) return user.string();
  return beside.string();
}

void EnsureSaveFolder() {
  std::error_code ec;
  const fs::path beside = ProgramSaveFolder();
  fs::create_directories(beside, ec);
  if (WritableFolder(beside)) return;
  const fs::path user = UserSaveFolder();
  if (!user.empty()) fs::create_directories(user, ec);
}

std::string SaveFileNameFor(const std::string& name) { return EndsInSav(name) ? name : name + ".sav"; }

std::string SavePathFor(const std::string& name) {
  CheckBareName(name);
  const std::string file = SaveFileNameFor(name);
  if (file.size() > kMaxSaveFileNameBytes) throw SaveError{kSaveBadFileName, "File name too long"};
  return (fs::path(SaveFolder()) / file).string();
}

void RemoveStaleSaveTemporaries() {
  const std::string folder = SaveFolder();
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  const std::time_t now = std::time(nullptr);
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return;
    const std::string name = it->path().filename().string();
    if (!IsSaveTemporaryName(name)) continue;
    // Only a plain file that has not been written to for a long while: a
    // link or a folder of that name is not the game's, and a recent file may
    // belong to a save under way.
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtime < kStaleSaveTemporaryAge) continue;
    ::unlink(it->path().c_str());
  }
}

void ScrambleBytes(std::vector<uint8_t>& image, std::size_t from, std::size_t to) {
  // Without a branch, so the compiler does the 64 KiB of a load in vectors.
  uint8_t* b = image.data();
  for (std::size_t i = from; i < to; ++i) {
    const uint8_t keep = static_cast<uint8_t>((b[i] == 0) | (b[i] == kScrambleMask));
    b[i] ^= static_cast<uint8_t>(kScrambleMask & (keep - 1));
  }
}

int32_t SumBytes(const std::vector<uint8_t>& image, std::size_t from, std::size_t to) {
  uint32_t sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += image[i];
  return static_cast<int32_t>(sum);
}

std::vector<uint8_t> BuildSaveImage(std::size_t* dataEnd) {
  std::vector<uint8_t> image(kSaveFileSize, 0);
  if (SaveHooks.FillHeader) SaveHooks.FillHeader(image);
  SaveWriter out(image, kSaveDataStart);
  for (const Section& s : kSections) s.Write(out);
  const std::size_t end = out.Pos();
  SaveWriter(image, kChecksumOffset).Int32(SumBytes(image, kSaveDataStart, end));
  ScrambleBytes(image, kSaveDataStart, end);
  if (dataEnd) *dataEnd = end;
  return image;
}

int32_t UnscrambleImage(std::vector<uint8_t>& file) {
  uint8_t* b = file.data();
  const std::size_t n = file.size();
  uint32_t sum = 0;
  for (std::size_t i = kSaveDataStart; i < n; ++i) {
    const uint8_t v = b[i];
    const uint8_t keep = static_cast<uint8_t>((v == 0) | (v == kScrambleMask));
    const uint8_t plain = static_cast<uint8_t>(v ^ (kScrambleMask & (keep - 1)));
    b[i] = plain;
    sum += plain;
  }
  return static_cast<int32_t>(sum);
}

bool StoredChecksumIs(const std::vector<uint8_t>& plain, int32_t sum) {
  return plain.size() == kSaveFileSize && SaveReader(plain, kChecksumOffset).Int32() == sum;
}

bool ChecksumMatches(const std::vector<uint8_t>& plain) {
  return plain.size() == kSaveFileSize && StoredChecksumIs(plain, SumBytes(plain, kSaveDataStart, plain.size()));
}

void DecodeSaveImage(const std::vector<uint8_t>& plain, StagedGame& staged) {
  SaveReader in(plain, kSaveDataStart);
  for (const Section& s : kSections) s.Read(in, staged);
}

void CommitStagedGame(const StagedGame& staged) {
  // What the file refills starts empty, so nothing of the game before the
  // load survives in it.
  LearnedSpells = {};
  for (SpellInfo& s : SpellTable) s.Learned = false;
  for (MonsterType& m : MonsterTypes) m.Known = false;
  for (const Section& s : kSections) s.Commit(staged);
  UpdateSkills();
}

void SaveGame() {
  Saves.SaveFailed = false;
  try {
    Saves.SaveFileName = SavePathFor(Saves.SaveFileName);
    std::vector<uint8_t> image = BuildSaveImage();
    WriteFileAtomically(Saves.SaveFileName, image);
    Saves.SaveBuffer = std::move(image);
  } catch (const SaveError& e) {
    ShowFailure(">Error while trying to save... GAME NOT SAVED !", e);
  }
}

namespace {

// Reads the file named in SaveFileName (which becomes its full path),
// unscrambles it and decodes and checks every section into `staged`. A
// wrong checksum is a damaged file like any other: refused, and the game
// goes on. Throws SaveError.
void ReadStagedGame(std::vector<uint8_t>& file, StagedGame& staged) {
  CheckBareName(Saves.SaveFileName);
  Saves.SaveFileName = (fs::path(SaveFolder()) / Saves.SaveFileName).string();
  file = ReadSaveFile(Saves.SaveFileName);
  if (!StoredChecksumIs(file, UnscrambleImage(file)))
    throw SaveError{kSaveBadChecksum, "The file is damaged: its checksum does not match"};
  DecodeSaveImage(file, staged);
}

}  // namespace

void CheckSavedGame() {
  Saves.SaveFailed = false;
  try {
    std::vector<uint8_t> file;
    ReadStagedGame(file, *std::make_unique<StagedGame>());
  } catch (const SaveError& e) {
    ShowFailure(">Error while trying to load saved game! ", e);
  }
}

void LoadGame() {
  Saves.SaveFailed = false;
  try {
    std::vector<uint8_t> file;
    auto staged = std::make_unique<StagedGame>();
    ReadStagedGame(file, *staged);
    CommitStagedGame(*staged);
    Saves.SaveBuffer = std::move(file);
  } catch (const SaveError& e) {
    ShowFailure(">Error while trying to load saved game! ", e);
  }
}

}  // namespace vx
