// The two directions of a record's field list. A section keeps one template
// per record, Fields(io, record), naming each field with its encoding once;
// FieldWriter runs it over the game's record, FieldReader over a staging
// copy, so the writer and the reader cannot drift apart.
#pragma once

#include <cstdint>
#include <string>

#include "core/gamedata.h"
#include "core/save_codec.h"

namespace vx {

struct FieldWriter {
  SaveWriter& out;
  void Text(const std::string& v) { out.Text(v); }
  void OneByte(int16_t v) { out.OneByte(v); }
  void Flag(bool v) { out.Flag(v); }
  void Int16(int16_t v) { out.Int16(v); }
  void Int32(int32_t v) { out.Int32(v); }
};

struct FieldReader {
  SaveReader& in;
  void Text(std::string& v) { in.Text(v); }
  void OneByte(int16_t& v) { v = static_cast<int16_t>(in.OneByte()); }
  void Flag(bool& v) { v = in.Flag(); }
  void Int16(int16_t& v) { v = in.Int16(); }
  void Int32(int32_t& v) { v = in.Int32(); }
};

// A count that names more rows than a table holds, or than the bytes left
// could carry, is refused before anything is read for it.
[[noreturn]] inline void FailOutOfRange(const std::string& what) {
  throw SaveError{kSaveOutOfRange, "Subscript out of range: " + what};
}
inline void CheckCount(long long count, long long most, std::size_t recordBytes, const SaveReader& in,
                       const std::string& what) {
  if (count < 0 || count > most || static_cast<unsigned long long>(count) * recordBytes > in.Left())
    FailOutOfRange(what + " " + std::to_string(count));
}

inline bool IsYesNo(const std::string& s) { return s == "Yes" || s == "No"; }
// A tile number of the loaded table, or 0 for none.
inline bool IsTileOrNone(long long t) { return t == 0 || IsTile(t); }

}  // namespace vx
