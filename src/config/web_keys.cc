#include "config/web_keys.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "base/text.h"

namespace zenta {

namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_alpha(std::string_view s) {
  for (char c : s)
    if (!is_alpha(c)) return false;
  return true;
}

bool all_digits(std::string_view s) {
  for (char c : s)
    if (!is_digit(c)) return false;
  return true;
}

/// The same text but for the case of ASCII letters.
bool same_ascii_letters(std::string_view a, std::string_view b) { return compare_nocase(a, b) == 0; }

/// The tags of the older registry that the tag grammar keeps whole, as its own rule lists them.
constexpr std::string_view kGrandfathered[] = {
    "en-gb-oed",  "i-ami",      "i-bnn",       "i-default",  "i-enochian", "i-hak",
    "i-klingon",  "i-lux",      "i-mingo",     "i-navajo",   "i-pwn",      "i-tao",
    "i-tay",      "i-tsu",      "sgn-be-fr",   "sgn-be-nl",  "sgn-ch-de",  "art-lojban",
    "cel-gaulish", "no-bok",    "no-nyn",      "zh-guoyu",   "zh-hakka",   "zh-min",
    "zh-min-nan", "zh-xiang"};

/// Subtags of 1 to 8 ASCII letters and digits between single hyphens, or none when the text
/// is not made of them.
std::vector<std::string_view> subtags_of(std::string_view tag) {
  std::vector<std::string_view> subtags;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = std::min(tag.find('-', begin), tag.size());
    const std::string_view subtag = tag.substr(begin, end - begin);
    if (subtag.empty() || subtag.size() > 8) return {};
    for (char c : subtag)
      if (!is_alpha(c) && !is_digit(c)) return {};
    subtags.push_back(subtag);
    if (end == tag.size()) return subtags;
    begin = end + 1;
  }
}

/// "x" followed by subtags of 1 to 8 characters, from `at` to the end.
bool private_use_from(const std::vector<std::string_view>& subtags, std::size_t at) {
  return at + 1 < subtags.size() && same_ascii_letters(subtags[at], "x");
}

}  // namespace

bool language_tag_well_formed(std::string_view tag) {
  for (std::string_view old : kGrandfathered)
    if (same_ascii_letters(tag, old)) return true;
  const std::vector<std::string_view> subtags = subtags_of(tag);
  if (subtags.empty()) return false;
  if (private_use_from(subtags, 0)) return true;

  // language: 2 or 3 letters with up to three extended subtags of 3 letters, or 4 to 8 letters
  std::size_t i = 0;
  const std::string_view language = subtags[i++];
  if (!all_alpha(language) || language.size() < 2) return false;
  if (language.size() <= 3)
    for (int extlangs = 0; extlangs < 3 && i < subtags.size(); ++extlangs, ++i)
      if (subtags[i].size() != 3 || !all_alpha(subtags[i])) break;
  // script: 4 letters
  if (i < subtags.size() && subtags[i].size() == 4 && all_alpha(subtags[i])) ++i;
  // region: 2 letters or 3 digits
  if (i < subtags.size() && ((subtags[i].size() == 2 && all_alpha(subtags[i])) ||
                             (subtags[i].size() == 3 && all_digits(subtags[i]))))
    ++i;
  // variants: 5 to 8 characters, or a digit and three characters
  while (i < subtags.size() &&
         (subtags[i].size() >= 5 || (subtags[i].size() == 4 && is_digit(subtags[i][0]))))
    ++i;
  // extensions: a single character other than x, then subtags of 2 to 8 characters
  while (i < subtags.size() && subtags[i].size() == 1 && !same_ascii_letters(subtags[i], "x")) {
    std::size_t j = i + 1;
    while (j < subtags.size() && subtags[j].size() >= 2) ++j;
    if (j == i + 1) return false;
    i = j;
  }
  if (i == subtags.size()) return true;
  return private_use_from(subtags, i);
}

bool file_url_template_valid(std::string_view address) {
  bool hasName = false;
  for (std::size_t i = 0; i < address.size(); ++i) {
    const auto byte = static_cast<unsigned char>(address[i]);
    // A browser drops or strips blanks and control bytes before it reads the scheme.
    if (byte <= 0x20 || byte == 0x7F) return false;
    if (byte == '}') return false;
    if (byte != '{') continue;
    const std::string_view rest = address.substr(i);
    if (starts_with(rest, "{name}")) {
      hasName = true;
      i += 5;
    } else if (starts_with(rest, "{area}")) {
      i += 5;
    } else {
      return false;
    }
  }
  if (!hasName) return false;
  const std::size_t end = address.find_first_of(":/?#");
  if (end == std::string_view::npos || address[end] != ':') return true;  // a relative path
  const std::string_view scheme = address.substr(0, end);
  return same_ascii_letters(scheme, "http") || same_ascii_letters(scheme, "https") ||
         same_ascii_letters(scheme, "ftp");
}

}  // namespace zenta
