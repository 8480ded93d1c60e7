/*
 * Tells from raw bytes whether a text begins or ends with the side of a drawn box, and whether an
 * area name would mean something to a person. The test at the end of a text is the base:
 * box_bar_at cuts the line after the character at `at` and asks ends_with_box_bar, and
 * reads_as_name refuses a bar at either end before it counts letters.
 */
#include "guess/area_names.h"

#include "base/text.h"

namespace zenta {

namespace {

bool is_cp437_box(unsigned char byte) {
  return byte >= 0xB3 && byte <= 0xDA;
}

bool is_ascii_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// Bytes of the UTF-8 box-drawing character that `text` ends with, or 0.
std::size_t utf8_box_at_end(std::string_view text) {
  if (text.size() < 3) return 0;
  // U+2500 to U+257F are encoded as E2 94 xx and E2 95 xx, so two bytes decide.
  const auto lead = static_cast<unsigned char>(text[text.size() - 3]);
  const auto second = static_cast<unsigned char>(text[text.size() - 2]);
  return lead == 0xE2 && (second == 0x94 || second == 0x95) ? 3 : 0;
}

bool starts_with_box_bar(std::string_view text) {
  if (text.empty()) return false;
  const auto first = static_cast<unsigned char>(text[0]);
  if (first == '|' || is_cp437_box(first)) return true;
  return text.size() >= 3 && first == 0xE2 &&
         (static_cast<unsigned char>(text[1]) == 0x94 ||
          static_cast<unsigned char>(text[1]) == 0x95);
}

}  // namespace

std::size_t trailing_box_bar(std::string_view text) {
  if (text.empty()) return 0;
  if (const std::size_t utf8 = utf8_box_at_end(text); utf8 != 0) return utf8;
  const auto last = static_cast<unsigned char>(text.back());
  return last == '|' || is_cp437_box(last) ? 1 : 0;
}

bool ends_with_box_bar(std::string_view text) {
  return trailing_box_bar(text) != 0;
}

bool box_bar_at(std::string_view line, std::size_t at) {
  if (at >= line.size()) return false;
  // A three-byte character that the line's end cuts short fails the length test below.
  const std::size_t length = static_cast<unsigned char>(line[at]) == 0xE2 ? 3 : 1;
  return at + length <= line.size() && ends_with_box_bar(line.substr(0, at + length));
}

bool reads_as_name(std::string_view name) {
  name = name.substr(0, stripped_length(name));
  if (name.empty() || ends_with_box_bar(name) || starts_with_box_bar(name)) return false;
  // What is left without digits, blanks and punctuation: nothing for a number or a date,
  // a lone 'v' for a version number.
  std::size_t letters = 0;
  char letter = 0;
  for (const char c : name) {
    if (is_ascii_letter(c) || static_cast<unsigned char>(c) >= 0x80) {
      ++letters;
      letter = c;
    }
  }
  if (letters == 0) return false;
  // "v1.2" leaves the single letter 'v' and is refused; "v2 beta" leaves five and passes.
  return !(letters == 1 && (letter == 'v' || letter == 'V'));
}

}  // namespace zenta
