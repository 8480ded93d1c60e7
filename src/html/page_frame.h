#pragma once

#include <string_view>

#include "html/html_file.h"

namespace zenta {

/// Writes the start of a page up to the opening of <body>: the doctype, the character set,
/// the viewport, `title` (UTF-8, escaped here) and the link to the one stylesheet.
void write_page_start(HtmlFile& page, std::string_view title);

/// Closes <body> and the page.
void write_page_end(HtmlFile& page);

}  // namespace zenta
