#pragma once

#include <cstdint>
#include <string_view>

#include "base/text.h"
#include "config/configuration.h"

namespace zenta {

/// True when a line as read is a file entry for description column `dc` and names of at
/// most `nameWidth` columns: byte 0 neither a blank nor a line feed, bytes nameWidth and dc-2
/// blanks; positions past the line are no blanks.
inline bool is_file_entry(std::string_view line, std::int64_t dc,
                          std::int64_t nameWidth = kDefaultNameWidth) {
  auto blank_at = [&](std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(line.size()) &&
           line[static_cast<std::size_t>(i)] == ' ';
  };
  if (line.empty() || line[0] == ' ' || line[0] == '\n') return false;
  return blank_at(nameWidth) && blank_at(dc - 2);
}

/// True when a line as read ends the lines of an area: it starts with HEADER, or with
/// TRAILER when there is one.
inline bool ends_area(const ListLayout& layout, std::string_view line) {
  return starts_with(line, layout.header) ||
         (!layout.trailer.empty() && starts_with(line, layout.trailer));
}

}  // namespace zenta
