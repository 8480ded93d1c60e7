#pragma once

#include <string_view>

namespace zenta {

/// True when `tag` is a well-formed BCP 47 language tag (en, pt-BR, sr-Latn, i-klingon): the
/// web book's LANGUAGE.
bool language_tag_well_formed(std::string_view tag);

/// True when `address` is a FILEURL template the web book may link to: an http, https or ftp
/// address or a relative path, without blanks or control bytes, holding {name} and no other
/// {...} than {name} and {area}. Whatever comes before the first ':', '/', '?' or '#' is the
/// scheme only when a ':' comes first, so a file's name can never make one.
bool file_url_template_valid(std::string_view address);

}  // namespace zenta
