#include "run/text.h"

#include <new>

#include "run/fatal.h"

namespace zenta {

namespace {
bool is_control(unsigned char c) { return c < 0x20; }
}  // namespace

std::size_t stripped_length(std::string_view text) {
  // Cut after the last byte above 0x20; without one, the text ends at its first control byte
  // (each trailing control byte became a terminator), and blanks before it stay.
  for (std::size_t i = text.size(); i > 0; --i) {
    if (static_cast<unsigned char>(text[i - 1]) > 0x20) return i;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_control(static_cast<unsigned char>(text[i]))) return i;
  }
  return text.size();
}

void strip_trailing(std::string& text) { text.resize(stripped_length(text)); }

std::size_t skip_blanks(std::string_view text, std::size_t from) {
  while (from < text.size() && static_cast<unsigned char>(text[from]) <= 0x20) ++from;
  return from;
}

bool starts_with(std::string_view text, std::string_view marker) {
  return text.size() >= marker.size() && text.compare(0, marker.size(), marker) == 0;
}

std::size_t escaped_length(std::string_view text) {
  std::size_t length = text.size();
  for (char c : text) {
    if (c == '&' || c == '.') {
      length += 4;
    } else if (c == ':') {
      length += 6;
    }
  }
  return length;
}

void ipf_escape(std::string& text, std::size_t limit) {
  if (text.empty()) return;
  const std::size_t length = escaped_length(text);
  if (length >= limit) fatal_exit(26, "too many symbols in description");
  if (length == text.size()) return;
  std::string escaped;
  try {
    escaped.reserve(length);
  } catch (const std::bad_alloc&) {
    fatal_exit(25, "out of memory");
  }
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp."; break;
      case '.': escaped += "&per."; break;
      case ':': escaped += "&colon."; break;
      default: escaped += c; break;
    }
  }
  text.swap(escaped);
}

int compare_nocase(std::string_view a, std::string_view b) {
  for (std::size_t i = 0;; ++i) {
    // The end of a text acts as its terminating NUL.
    auto fold = [](std::string_view s, std::size_t at) -> signed char {
      if (at >= s.size()) return 0;
      unsigned char c = static_cast<unsigned char>(s[at]);
      if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 0x20);
      return static_cast<signed char>(c);
    };
    const signed char x = fold(a, i);
    const signed char y = fold(b, i);
    if (x != y) return x - y;
    if (x == 0) return 0;
  }
}

}  // namespace zenta
