/*
 * Builds a file's link by walking the address template once, replacing its placeholders,
 * percent-encoding what an address can't hold and escaping the result for an attribute.
 */
#include "html/file_link.h"

#include "base/text.h"
#include "html/html_text.h"

namespace zenta {

namespace {

bool unreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

/// The bytes an address keeps as they are besides the unreserved ones: its delimiters and
/// the '%' of an encoding already made.
bool delimiter(unsigned char byte) {
  return byte != 0 && std::string_view(":/?#[]@!$&'()*+,;=%").find(static_cast<char>(byte)) !=
                          std::string_view::npos;
}

// With keepDelimiters false, "a b#1" becomes "a%20b%231"; with it true the '#' stays, since in the
// template it has a meaning.
void append_percent_encoded(std::string& out, std::string_view text, bool keepDelimiters) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (unreserved(byte) || (keepDelimiters && delimiter(byte))) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
}

}  // namespace

void FileLink::append(std::string& out, std::string_view name) const {
  // The buffer is kept between calls to spare allocations, so one FileLink can't serve two threads
  // at once, though append is const.
  expanded_.clear();
  for (std::size_t i = 0; i < address_.size(); ++i) {
    const std::string_view rest = address_.substr(i);
    if (starts_with(rest, "{name}")) {
      append_percent_encoded(expanded_, name, false);
      // Five here and the loop's own step pass the six characters of "{name}".
      i += 5;
    } else if (starts_with(rest, "{area}")) {
      expanded_ += areaNumber_;
      i += 5;
    } else {
      append_percent_encoded(expanded_, address_.substr(i, 1), true);
    }
  }
  append_html_attribute(out, expanded_);
}

}  // namespace zenta
