/*
 * Escapes text for HTML by copying the stretches between special characters whole and putting a
 * character reference in place of each; the two public functions differ only in whether a double
 * quote counts as special.
 */
#include "html/html_text.h"

namespace zenta {

namespace {

void append_escaped(std::string& out, std::string_view text, bool quote) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view reference;
    switch (text[i]) {
      case '&':
        reference = "&amp;";
        break;
      case '<':
        reference = "&lt;";
        break;
      case '>':
        reference = "&gt;";
        break;
      case '"':
        if (!quote) continue;
        reference = "&quot;";
        break;
      default:
        continue;
    }
    // For "a<b" this copies "a" on reaching the '<'; the tail "b" is left to the append after the
    // loop.
    out.append(text, from, i - from);
    out += reference;
    from = i + 1;
  }
  out.append(text, from, text.size() - from);
}

}  // namespace

void append_html_text(std::string& out, std::string_view text) {
  append_escaped(out, text, false);
}

void append_html_attribute(std::string& out, std::string_view text) {
  append_escaped(out, text, true);
}

}  // namespace zenta
