/*
 * Appends UTF-8 text to the caller's string as a quoted JavaScript literal. The loop repeats two
 * steps that share the position: a run of plain bytes is copied whole, then one character is
 * decoded and written as one or two escapes. The block scan and the byte table must agree on what
 * is plain, since the table judges just the tail shorter than a block.
 */
#include "search/script_string.h"

#include "base/byte_scan.h"
#include "search/ascii_block.h"
#include "search/utf8.h"

namespace zenta::search {
namespace {

char* put_unit(char* out, unsigned unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  *out++ = '\\';
  *out++ = 'u';
  for (int shift = 12; shift >= 0; shift -= 4) *out++ = kHex[(unit >> shift) & 0xF];
  return out;
}

// Printable ASCII that needs no escape.
struct PlainBytes {
  bool plain[256];
  constexpr PlainBytes() : plain() {
    for (int c = 0x20; c < 0x7F; ++c) {
      plain[c] = c != '"' && c != '\\' && c != '<' && c != '>' && c != '&';
    }
  }
};
constexpr PlainBytes kPlain{};

bool is_plain(char byte) {
  return kPlain.plain[static_cast<unsigned char>(byte)];
}

}  // namespace

void append_script_string(std::string& out, std::string_view text) {
  namespace block = ascii_block;
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    // Bytes that need no escape are copied as they come, found sixteen at a time.
    std::size_t plain = at;
    for (;;) {
      if (text.size() - plain >= block::kSize) {
        const unsigned escapes = block::script_escape_bytes(text.data() + plain);
        if (escapes == 0) {
          plain += block::kSize;
          continue;
        }
        // The lowest set bit is the number of plain bytes before the block's first escape.
        plain += byte_scan::first_bit(escapes);
        break;
      }
      while (plain < text.size() && is_plain(text[plain])) ++plain;
      break;
    }
    if (plain > at) {
      out.append(text, at, plain - at);
      at = plain;
      if (at == text.size()) break;
    }
    const char32_t c = next_code_point(text, at);
    char escape[12];
    char* end = escape;
    if (c >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D and its low ten, 0x200,
      // give DE00.
      end = put_unit(end, 0xD800 + ((c - 0x10000) >> 10));
      end = put_unit(end, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      end = put_unit(end, c);
    }
    out.append(escape, static_cast<std::size_t>(end - escape));
  }
  out += '"';
}

}  // namespace zenta::search
