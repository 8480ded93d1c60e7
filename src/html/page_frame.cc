/*
 * Writes the markup around a page's content; what is written between the two calls lands inside
 * the body.
 */
#include "html/page_frame.h"

#include "base/version.h"

namespace zenta {

void write_page_start(HtmlFile& page, std::string_view title) {
  page.markup(
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"ZENTA ");
  page.markup(kVersion);
  page.markup("\">\n<title>");
  // The title is UTF-8 already, so it is escaped but not decoded again.
  page.utf8_text(title);
  page.markup("</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n");
}

void write_page_end(HtmlFile& page) {
  page.markup("</body>\n</html>\n");
}

}  // namespace zenta
