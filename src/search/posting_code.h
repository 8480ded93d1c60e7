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

/// Longest code of a gap: 32 bits in digits of 5.
inline constexpr std::size_t kMaxGapCode = 7;

/// Writes the code of `gap` (at least 1) at `out` (room for kMaxGapCode characters) and
/// gives its end.
inline char* put_gap(char* out, std::uint32_t gap) {
  std::uint32_t value = gap - 1;
  int shift = 0;
  while (shift + 5 < 32 && (value >> (shift + 5)) != 0) shift += 5;
  for (; shift > 0; shift -= 5) *out++ = kPostingDigits[32 + ((value >> shift) & 31)];
  *out++ = kPostingDigits[value & 31];
  return out;
}

/// Appends the code of `gap` (at least 1).
inline void append_gap(std::string& out, std::uint32_t gap) {
  char code[kMaxGapCode];
  out.append(code, static_cast<std::size_t>(put_gap(code, gap) - code));
}

/// The codes of the entries of a byte of a bit set after its first one: for each value of the
/// byte, its lowest and highest set bit and the one-digit codes of the gaps between its set
/// bits (all at most 7), so that a set is coded a byte at a time.
struct ByteGaps {
  unsigned char first = 0;
  unsigned char last = 0;
  unsigned char innerCount = 0;
  char inner[8] = {};
};
namespace detail {
struct ByteGapTable {
  ByteGaps of[256];
  constexpr ByteGapTable() : of() {
    for (int byte = 1; byte < 256; ++byte) {
      ByteGaps& gaps = of[byte];
      int previous = -1;
      for (int bit = 0; bit < 8; ++bit) {
        if (((byte >> bit) & 1) == 0) continue;
        if (previous < 0) {
          gaps.first = static_cast<unsigned char>(bit);
        } else {
          gaps.inner[gaps.innerCount++] = kPostingDigits[bit - previous - 1];
        }
        previous = bit;
      }
      gaps.last = static_cast<unsigned char>(previous);
    }
  }
};
}  // namespace detail
inline constexpr detail::ByteGapTable kByteGaps{};

namespace detail {
// The value of each character as a digit of kPostingDigits; any other character reads as the
// last digit, as it always has.
struct GapDigits {
  unsigned char value[256];
  constexpr GapDigits() : value() {
    for (int c = 0; c < 256; ++c) {
      value[c] = c >= '0' && c <= '9'   ? c - '0'
                 : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                 : c >= 'a' && c <= 'z' ? c - 'a' + 36
                 : c == '-'             ? 62
                                        : 63;
    }
  }
};
inline constexpr GapDigits kGapDigits{};
}  // namespace detail

/// Reads the gap whose code begins at `code[at]` and moves `at` past it.
inline std::uint32_t read_gap(std::string_view code, std::size_t& at) {
  std::uint32_t value = 0;
  for (;;) {
    const unsigned digit = detail::kGapDigits.value[static_cast<unsigned char>(code[at++])];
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

/// The last entry of a list, -1 for an empty one.
inline std::int64_t last_entry(std::string_view gaps) {
  std::int64_t entry = -1;
  for (std::size_t at = 0; at < gaps.size();) entry += read_gap(gaps, at);
  return entry;
}

}  // namespace zenta::search
