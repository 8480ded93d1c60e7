#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zenta::search {

/// The code point that stands for a byte sequence that is not UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the code point at `text[at]` and moves `at` past it. A byte that does not begin a
/// well-formed sequence (overlong, surrogate, above U+10FFFF, cut short) gives kReplacement
/// and moves on by that one byte, so every input decodes to some text.
char32_t next_code_point(std::string_view text, std::size_t& at);

/// Writes the UTF-8 form of `c` (a code point that is not a surrogate) at `out` (room for
/// four bytes) and gives its end.
char* put_utf8(char* out, char32_t c);

/// Appends the UTF-8 form of `c` (a code point that is not a surrogate) to `out`.
void append_utf8(std::string& out, char32_t c);

/// Length of the longest prefix of the UTF-8 text `text` that is at most `limit` bytes and
/// does not end inside a character.
std::size_t utf8_cut(std::string_view text, std::size_t limit);

/// Length of the first character of `text`, which is well-formed UTF-8 and not empty (a
/// folded word).
inline std::size_t utf8_first_length(std::string_view text) {
  std::size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace zenta::search
