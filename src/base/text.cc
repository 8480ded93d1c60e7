#include "base/text.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "base/byte_scan.h"
#include "base/fatal.h"

namespace zenta {

namespace {
bool is_control(unsigned char c) {
  return c < 0x20;
}
}  // namespace

std::size_t blank_text_length(std::string_view text) {
  // Each trailing control byte became a terminator: the text ends at its first one, and
  // blanks before it stay.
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

/// For every byte, its IPF form padded to eight bytes and the length of that form.
struct SymbolTable {
  char form[256][8];
  unsigned char size[256];
  constexpr SymbolTable() : form(), size() {
    for (int c = 0; c < 256; ++c) {
      form[c][0] = static_cast<char>(c);
      size[c] = 1;
    }
    set('&', "&amp.");
    set('.', "&per.");
    set(':', "&colon.");
  }
  constexpr void set(char c, const char* symbol) {
    const auto at = static_cast<unsigned char>(c);
    std::size_t n = 0;
    for (; symbol[n] != '\0'; ++n) form[at][n] = symbol[n];
    size[at] = static_cast<unsigned char>(n);
  }
};
constexpr SymbolTable kSymbols;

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
  for (; i < n; ++i) extra += kSymbols.size[static_cast<unsigned char>(p[i])] - 1u;
  return n + extra;
}

namespace {

/// Writes the symbol for a byte that needs one, else the byte; returns the bytes written.
/// One eight-byte store from a table and no branch on the byte, as symbols come in no
/// predictable order. `out` needs room for eight bytes.
inline std::size_t put_escaped_byte(char c, char* out) {
  const auto at = static_cast<unsigned char>(c);
  std::memcpy(out, kSymbols.form[at], 8);
  return kSymbols.size[at];
}

}  // namespace

std::size_t escape_to(std::string_view text, char* out) {
  // An empty view may have no data at all, and memcpy takes no null pointer even for no bytes.
  if (text.empty()) return 0;
  // Without a bound the output needs no slack: plain runs are copied with their exact size.
  char* const begin = out;
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (kSymbols.size[c] == 1) continue;
    std::memcpy(out, text.data() + from, i - from);
    out += i - from;
    std::memcpy(out, kSymbols.form[c], kSymbols.size[c]);
    out += kSymbols.size[c];
    from = i + 1;
  }
  std::memcpy(out, text.data() + from, text.size() - from);
  out += text.size() - from;
  return static_cast<std::size_t>(out - begin);
}

namespace {

/// escape_bounded, optionally giving up with kHasLineFeed at the first line feed.
template <bool kStopAtLineFeed>
std::size_t escape_blocks(std::string_view text, char* out, std::size_t limit) {
  using namespace byte_scan;
  char* const begin = out;
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  if (kFastScan && n >= kBlock) {
    // A whole block is stored at a time and the output moves on past its plain bytes only,
    // up to the first byte that needs a symbol; the slack that the caller leaves takes the
    // rest.
    while (n - i >= kBlock) {
      if (static_cast<std::size_t>(out - begin) >= limit) return kTooLong;
      const Block block = load_block(p + i);
      store_block(out, block);
      const unsigned marks = symbol_or_line_feed_candidates(block);
      if (marks == 0) {
        out += kBlock;
        i += kBlock;
        continue;
      }
      const unsigned plain = first_bit(marks);
      out += plain;
      i += plain;
      if (kStopAtLineFeed && p[i] == '\n') return kHasLineFeed;
      out += put_escaped_byte(p[i++], out);
    }
    // The last partial block is taken from the block that ends with the text.
    if (i < n) {
      const unsigned tailMarks = symbol_or_line_feed_candidates(load_block(p + n - kBlock));
      while (i < n) {
        if (static_cast<std::size_t>(out - begin) >= limit) return kTooLong;
        const std::size_t rest = n - i;
        const unsigned marks = tailMarks >> (kBlock - rest);
        const std::size_t plain = marks == 0 ? rest : first_bit(marks);
        byte_scan::copy_short(out, p + i, rest);
        out += plain;
        i += plain;
        if (i == n) break;
        if (kStopAtLineFeed && p[i] == '\n') return kHasLineFeed;
        out += put_escaped_byte(p[i++], out);
      }
    }
  } else {
    for (; i < n; ++i) {
      if (kStopAtLineFeed && p[i] == '\n') return kHasLineFeed;
      out += put_escaped_byte(p[i], out);
    }
  }
  const std::size_t size = static_cast<std::size_t>(out - begin);
  return size >= limit ? kTooLong : size;
}

}  // namespace

std::size_t escape_bounded(std::string_view text, char* out, std::size_t limit) {
  return escape_blocks<false>(text, out, limit);
}

std::size_t escape_bounded_line(std::string_view text, char* out, std::size_t limit) {
  return escape_blocks<true>(text, out, limit);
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

std::string folded_case(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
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
