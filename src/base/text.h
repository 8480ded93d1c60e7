#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/byte_scan.h"

namespace zenta {

/// Length that strip_trailing keeps of a text without any byte above 0x20: up to its first
/// control byte.
std::size_t blank_text_length(std::string_view text);

/// Removes trailing control bytes (0x01-0x1F) and blanks: the text is cut after its last
/// byte above 0x20; a text without such a byte ends at its first control byte instead, so
/// leading blanks before a line end stay.
void strip_trailing(std::string& text);

/// Length of the prefix of `text` that strip_trailing would keep.
inline std::size_t stripped_length(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= 0x20) --n;
  return n > 0 ? n : blank_text_length(text);
}

/// Index of the first byte at or after `from` that is above 0x20 (unsigned), or text.size().
std::size_t skip_blanks(std::string_view text, std::size_t from = 0);

/// True when `text` begins with `marker` (byte for byte, case-sensitive).
inline bool starts_with(std::string_view text, std::string_view marker) {
  // Most lines differ from a marker in their first byte; that test is cheap.
  if (marker.empty()) return true;
  return text.size() >= marker.size() && text[0] == marker[0] &&
         text.compare(0, marker.size(), marker) == 0;
}

/// True when `text` begins with `count` blanks.
inline bool starts_with_blanks(std::string_view text, std::size_t count) {
  using namespace byte_scan;
  if (text.size() < count) return false;
  const char* p = text.data();
  if (kFastScan && count >= kBlock) {
    // Whole blocks, and the one that ends at `count` for the rest.
    constexpr unsigned kAll = (1u << kBlock) - 1;
    for (std::size_t i = 0; i + kBlock <= count; i += kBlock) {
      if (equal_mask(load_block(p + i), ' ') != kAll) return false;
    }
    return equal_mask(load_block(p + count - kBlock), ' ') == kAll;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (p[i] != ' ') return false;
  }
  return true;
}

/// Length of `text` once '&', '.' and ':' are written as IPF symbols.
std::size_t escaped_length(std::string_view text);

/// Writes the escaped form of `text` at `out`, which has room for escaped_length(text)
/// bytes; returns the bytes written.
std::size_t escape_to(std::string_view text, char* out);

/// Result of escape_bounded for a text whose escaped form reaches the limit.
inline constexpr std::size_t kTooLong = static_cast<std::size_t>(-1);

/// Like escape_to, but gives up with kTooLong once the escaped form takes `limit` bytes or
/// more. `out` needs room for limit + 128 bytes: the escaped form and the slack of whole-block
/// stores.
std::size_t escape_bounded(std::string_view text, char* out, std::size_t limit);

/// Result of escape_bounded_line for a text that holds a line feed.
inline constexpr std::size_t kHasLineFeed = static_cast<std::size_t>(-2);

/// Like escape_bounded for a text that should be one line: a line feed in it stops the
/// escaping with kHasLineFeed, so that the caller can write it out another way.
std::size_t escape_bounded_line(std::string_view text, char* out, std::size_t limit);

/// Replaces '&', '.' and ':' by "&amp.", "&per." and "&colon." in place. An escaped form of
/// `limit` bytes or more ends the run with error 26 and leaves the text unchanged.
void ipf_escape(std::string& text, std::size_t limit);

/// Case-insensitive order of two texts: a-z fold to A-Z, and the folded bytes are compared
/// as signed 8-bit values, so bytes 0x80-0xFF order before the end of a text and all ASCII.
int compare_nocase(std::string_view a, std::string_view b);

/// The text with a-z folded to A-Z, the letters that compare_nocase folds: texts that give
/// the same form compare equal (names of one group in all their spellings).
std::string folded_case(std::string_view text);

/// Cuts a text at its first NUL byte: a line's text ends there.
inline std::string_view until_nul(std::string_view bytes) {
  std::size_t nul = bytes.find('\0');
  return nul == std::string_view::npos ? bytes : bytes.substr(0, nul);
}

}  // namespace zenta
