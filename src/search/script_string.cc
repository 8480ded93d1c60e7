#include "search/script_string.h"

#include "search/utf8.h"

namespace zenta::search {
namespace {

void append_unit(std::string& out, unsigned unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// Printable ASCII that needs no escape.
bool is_plain(char byte) {
  return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\' && byte != '<' && byte != '>' &&
         byte != '&';
}

}  // namespace

void append_script_string(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    std::size_t plain = at;
    while (plain < text.size() && is_plain(text[plain])) ++plain;
    if (plain > at) {
      out.append(text, at, plain - at);
      at = plain;
      if (at == text.size()) break;
    }
    const char32_t c = next_code_point(text, at);
    if (c >= 0x10000) {
      append_unit(out, 0xD800 + ((c - 0x10000) >> 10));
      append_unit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      append_unit(out, c);
    }
  }
  out += '"';
}

}  // namespace zenta::search
