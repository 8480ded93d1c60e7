/*
 * Copies the text between tabs in runs, with the length of out serving as the current column, so
 * out has to start empty.
 */
#include "base/tab_stops.h"

#include <cstring>

namespace zenta {

void expand_tabs(std::string_view line, std::size_t tabSize, std::string& out) {
  out.clear();
  std::size_t from = 0;
  while (from < line.size()) {
    const void* tab = std::memchr(line.data() + from, '\t', line.size() - from);
    const std::size_t at =
        tab == nullptr ? line.size()
                       : static_cast<std::size_t>(static_cast<const char*>(tab) - line.data());
    out.append(line.data() + from, at - from);
    if (at == line.size()) break;
    // With tabSize 8, length 3 gets 5 blanks and length 8 gets 8.
    out.append(tabSize - out.size() % tabSize, ' ');
    from = at + 1;
  }
}

}  // namespace zenta
