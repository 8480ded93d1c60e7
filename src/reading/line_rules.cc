/*
 * Tells file entries from other lines by fixed byte positions.
 */
#include "reading/line_rules.h"

namespace zenta {

bool is_file_entry(std::string_view line, std::int64_t dc) {
  auto blank_at = [&](std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(line.size()) &&
           line[static_cast<std::size_t>(i)] == ' ';
  };
  if (line.empty() || line[0] == ' ' || line[0] == '\n') return false;
  // With dc 14 both tests look at byte 12.
  return blank_at(12) && blank_at(dc - 2);
}

}  // namespace zenta
