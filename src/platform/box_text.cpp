#include "platform/box_text.h"

#include <string_view>
#include <vector>

#include "platform/utf8.h"

namespace vx {

namespace {

// Appends one line of the text, broken to `columns` code points.
void WrapLine(std::string_view line, size_t columns, std::string& out) {
  while (true) {
    // The byte offsets where each of the first columns + 1 code points start.
    std::vector<size_t> starts;
    for (size_t i = 0; i < line.size() && starts.size() <= columns; ++i)
      if (!IsContinuation(line[i])) starts.push_back(i);
    if (starts.size() <= columns) {
      out.append(line);
      return;
    }
    const size_t limit = starts[columns];  // the first byte that does not fit
    // The latest break that keeps something on this line: a blank may stand
    // just past the width, a "/" must fit.
    size_t cut = 0, resume = 0;
    for (size_t i = limit + 1; i-- > 1;) {
      if (line[i] == ' ') {
        cut = i;
        resume = i + 1;
        break;
      }
      if (i < limit && line[i] == '/') {
        cut = resume = i + 1;
        break;
      }
    }
    if (cut == 0) cut = resume = limit;
    out.append(line.substr(0, cut));
    out += '\n';
    line.remove_prefix(resume);
  }
}

}  // namespace

std::string WrapBoxText(const std::string& text, size_t columns) {
  if (columns == 0) columns = 1;
  std::string out;
  out.reserve(text.size() + text.size() / columns + 1);
  std::string_view rest = text;
  while (true) {
    const size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    if (nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    WrapLine(line, columns, out);
    if (nl == std::string_view::npos) return out;
    out += '\n';
    rest.remove_prefix(nl + 1);
  }
}

}  // namespace vx
