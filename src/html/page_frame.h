#pragma once

#include <string_view>

#include "html/html_file.h"

namespace zenta {

/// The book's icon, drawn in the page itself so that it costs no request of its own.
extern const std::string_view kFaviconLink;

/// The first thing in every page's body: a link past the header to the page's <main id="main">.
extern const std::string_view kSkipLink;

/// Writes the start of a page up to the skip link at the top of <body>: the doctype, the
/// language (a well-formed tag, so it needs no escape), the character set, the viewport,
/// `title` (UTF-8, escaped here), the icon and the link to the one stylesheet.
void write_page_start(HtmlFile& page, std::string_view title, std::string_view language);

/// Closes <body> and the page.
void write_page_end(HtmlFile& page);

}  // namespace zenta
