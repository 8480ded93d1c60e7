#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zenta::search {

/// Entry numbers of a word are stored as the gaps between them (the first one counted from
/// -1, so every gap is at least 1), each as base-32 digits, most significant first: a digit
/// that is followed by more takes one of the last 32 characters of kPostingDigits, the last
/// digit one of the first 32. The characters need no escape in a script string, and an entry
/// list of a common word takes about one character an entry. search.js decodes the same way.
inline constexpr char kPostingDigits[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

/// Appends the code of `gap` (at least 1).
inline void append_gap(std::string& out, std::uint32_t gap) {
  std::uint32_t value = gap - 1;
  int shift = 0;
  while (shift + 5 < 32 && (value >> (shift + 5)) != 0) shift += 5;
  for (; shift > 0; shift -= 5) out += kPostingDigits[32 + ((value >> shift) & 31)];
  out += kPostingDigits[value & 31];
}

/// Reads the gap whose code begins at `code[at]` and moves `at` past it.
inline std::uint32_t read_gap(std::string_view code, std::size_t& at) {
  std::uint32_t value = 0;
  for (;;) {
    const char c = code[at++];
    unsigned digit = c >= '0' && c <= '9'   ? c - '0'
                     : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                     : c >= 'a' && c <= 'z' ? c - 'a' + 36
                     : c == '-'             ? 62
                                            : 63;
    value = (value << 5) | (digit & 31);
    if (digit < 32) return value + 1;
  }
}

/// True for the digits that end a gap's code (the first 32 of kPostingDigits).
inline bool ends_gap(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'V');
}

/// The longest prefix of `gaps` of at most `limit` characters that codes whole gaps; `gaps`
/// may end inside a code.
inline std::string_view cut_gaps(std::string_view gaps, std::size_t limit) {
  std::size_t end = std::min(limit, gaps.size());
  while (end > 0 && !ends_gap(gaps[end - 1])) --end;
  return gaps.substr(0, end);
}

}  // namespace zenta::search
