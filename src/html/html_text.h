#pragma once

#include <string>
#include <string_view>

namespace zenta {

/// Appends `text` as the text of an HTML element: '&', '<' and '>' become character
/// references, so no text can become markup. Not for attribute values.
void append_html_text(std::string& out, std::string_view text);

}  // namespace zenta
