#pragma once

#include <string>
#include <string_view>

namespace zenta {

/// Appends `text` as the text of an HTML element: '&', '<' and '>' become character
/// references, so no text can become markup. Not for attribute values.
void append_html_text(std::string& out, std::string_view text);

/// Appends `text` as the value of an attribute in double quotes: '"' too becomes a character
/// reference.
void append_html_attribute(std::string& out, std::string_view text);

}  // namespace zenta
