#include "run/text.h"

#include <cstring>
#include <new>

#include "run/byte_scan.h"
#include "run/fatal.h"

namespace zenta {

namespace {
bool is_control(unsigned char c) {
  return c < 0x20;
}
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

void strip_trailing(std::string& text) {
  text.resize(stripped_length(text));
}

std::size_t skip_blanks(std::string_view text, std::size_t from) {
  while (from < text.size() && static_cast<unsigned char>(text[from]) <= 0x20) ++from;
  return from;
}

namespace {

// For every byte: how many bytes it takes in IPF text, 1 unless it is written as a symbol.
struct EscapeTable {
  unsigned char size[256];
  constexpr EscapeTable() : size() {
    for (int c = 0; c < 256; ++c) size[c] = 1;
    size[static_cast<unsigned char>('&')] = 5;
    size[static_cast<unsigned char>('.')] = 5;
    size[static_cast<unsigned char>(':')] = 7;
  }
};
constexpr EscapeTable kEscape;

}  // namespace

std::size_t escaped_length(std::string_view text) {
  using namespace byte_scan;
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t extra = 0;
  std::size_t i = 0;
  if constexpr (kFastScan) {
    for (; i + kBlock <= n; i += kBlock) {
      const Block block = load_block(p + i);
      extra += 4 * static_cast<std::size_t>(
                       std::popcount(equal_mask(block, '&') | equal_mask(block, '.')));
      extra += 6 * static_cast<std::size_t>(std::popcount(equal_mask(block, ':')));
    }
  }
  for (; i < n; ++i) extra += kEscape.size[static_cast<unsigned char>(p[i])] - 1u;
  return n + extra;
}

namespace {

/// Writes the symbol for a byte that needs one, else the byte; returns the bytes written.
inline std::size_t put_escaped_byte(char c, char* out) {
  switch (c) {
    case '&':
      std::memcpy(out, "&amp.", 5);
      return 5;
    case '.':
      std::memcpy(out, "&per.", 5);
      return 5;
    case ':':
      std::memcpy(out, "&colon.", 7);
      return 7;
    default:
      *out = c;
      return 1;
  }
}

}  // namespace

std::size_t escape_to(std::string_view text, char* out) {
  // Without a bound the output needs no slack: plain runs are copied with their exact size.
  char* const begin = out;
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (kEscape.size[c] == 1) continue;
    std::memcpy(out, text.data() + from, i - from);
    out += i - from;
    out += put_escaped_byte(text[i], out);
    from = i + 1;
  }
  std::memcpy(out, text.data() + from, text.size() - from);
  out += text.size() - from;
  return static_cast<std::size_t>(out - begin);
}

std::size_t escape_bounded(std::string_view text, char* out, std::size_t limit) {
  using namespace byte_scan;
  char* const begin = out;
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  if (kFastScan && n >= kBlock) {
    // A whole block is stored at a time and the output moves on past its plain bytes only,
    // up to the first byte that needs a symbol; the slack that the caller leaves takes the
    // rest. The last partial block is taken from a block that ends with the text.
    while (i < n) {
      if (static_cast<std::size_t>(out - begin) >= limit) return kTooLong;
      if (n - i >= kBlock) {
        const Block block = load_block(p + i);
        store_block(out, block);
        const unsigned marks = symbol_mask(block);
        if (marks == 0) {
          out += kBlock;
          i += kBlock;
          continue;
        }
        const unsigned plain = first_bit(marks);
        out += plain;
        i += plain;
      } else {
        const std::size_t rest = n - i;
        const unsigned marks = symbol_mask(load_block(p + n - kBlock)) >> (kBlock - rest);
        const std::size_t plain = marks == 0 ? rest : first_bit(marks);
        std::memcpy(out, p + i, plain);
        out += plain;
        i += plain;
        if (i == n) break;
      }
      out += put_escaped_byte(p[i++], out);
    }
  } else {
    for (; i < n; ++i) out += put_escaped_byte(p[i], out);
  }
  const std::size_t size = static_cast<std::size_t>(out - begin);
  return size >= limit ? kTooLong : size;
}

void ipf_escape(std::string& text, std::size_t limit) {
  if (text.empty()) return;
  const std::size_t length = escaped_length(text);
  if (length >= limit) fatal_exit(26, "too many symbols in description");
  if (length == text.size()) return;
  std::string escaped;
  try {
    escaped.resize(length);
  } catch (const std::bad_alloc&) {
    fatal_exit(25, "out of memory");
  }
  escape_to(text, escaped.data());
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
