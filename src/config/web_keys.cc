#include "config/web_keys.h"

#include <string>

#include <unicode/locid.h>

#include "base/text.h"

namespace zenta {

bool language_tag_well_formed(std::string_view tag) {
  if (tag.empty()) return false;
  // ICU parses the whole tag by the syntax of BCP 47 and refuses any that is not well formed.
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int>(tag.size())),
                                  status);
  return U_SUCCESS(status) && !locale.isBogus();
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
  std::string scheme(address.substr(0, end));
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme == "http" || scheme == "https" || scheme == "ftp";
}

}  // namespace zenta
