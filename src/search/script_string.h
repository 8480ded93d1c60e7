#pragma once

#include <string>
#include <string_view>

namespace zenta::search {

/// Appends `text` (UTF-8; a malformed byte counts as U+FFFD) as a double-quoted JavaScript
/// string literal that holds only printable ASCII: quotes, backslashes, '<', '>' and '&' and
/// every character outside printable ASCII are written as \uXXXX escapes (surrogate pairs
/// above U+FFFF). So no text can end the string, end or open a script element or an HTML
/// comment, or break a line (U+2028 and U+2029 included), and the file reads the same in any
/// character set.
void append_script_string(std::string& out, std::string_view text);

}  // namespace zenta::search
