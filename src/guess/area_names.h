#pragma once

#include <string_view>

namespace zenta {

/// Bytes of the box's side that `text` ends with (as ends_with_box_bar reads one), or 0.
std::size_t trailing_box_bar(std::string_view text);

/// True when `text` ends with a character that draws a box's side: a CP437 line-drawing
/// byte (0xB3 to 0xDA), '|', or a UTF-8 box-drawing character (U+2500 to U+257F).
bool ends_with_box_bar(std::string_view text);

/// True when a box's side begins at byte `at` of `line` (as ends_with_box_bar reads one).
bool box_bar_at(std::string_view line, std::size_t at);

/// True when an area name reads as a name to a person: it holds a letter, is more than a
/// number, a date or a version number ("12", "03-12-93", "v1.2"), and neither begins nor
/// ends with a box's bar (which belongs to the box around the name).
bool reads_as_name(std::string_view name);

}  // namespace zenta
