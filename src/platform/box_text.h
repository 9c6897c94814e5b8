// Message box texts as a box can show them: the boxes do not wrap, so a long
// line (a file's full path) would make a box wider than the screen.
#pragma once

#include <cstddef>
#include <string>

namespace vx {

// Columns a box line may take: well inside the 1024-pixel screen.
constexpr size_t kBoxTextColumns = 72;

// `text` with every line longer than `columns` characters broken into lines
// that fit: at the last blank that fits (the blank is dropped), or after the
// last "/" (a path), or else at the width. Line breaks already in the text
// stay; a carriage return before one is dropped. Characters are UTF-8 code
// points, and no code point is split.
std::string WrapBoxText(const std::string& text, size_t columns = kBoxTextColumns);

}  // namespace vx
