/*
 * Holds the markup that frames a page of the book: the head with icon and stylesheet, the skip
 * link that opens the body, and the closing tags. The caller writes its header and main element
 * between the start and end calls.
 */
#include "html/page_frame.h"

#include "base/version.h"

namespace zenta {

// The attribute is in double quotes, so the SVG uses single ones; "%23" stands for '#', which
// would otherwise begin a fragment and cut the image short.
const std::string_view kFaviconLink =
    "<link rel=\"icon\" href=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' "
    "viewBox='0 0 16 16'%3E%3Crect width='16' height='16' rx='3' fill='%230a4f9c'/%3E"
    "%3Cpath d='M4 3h8v2l-5 6h5v2H4v-2l5-6H4z' fill='%23fff'/%3E%3C/svg%3E\">\n";

const std::string_view kSkipLink = "<a class=\"skip\" href=\"#main\">Skip to the content</a>\n";

void write_page_start(HtmlFile& page, std::string_view title, std::string_view language) {
  page.markup("<!DOCTYPE html>\n<html lang=\"");
  page.markup(language);
  page.markup(
      "\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"ZENTA ");
  page.markup(kVersion);
  page.markup("\">\n<title>");
  page.utf8_text(title);
  page.markup("</title>\n");
  page.markup(kFaviconLink);
  page.markup("<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n");
  page.markup(kSkipLink);
}

void write_page_end(HtmlFile& page) {
  page.markup("</body>\n</html>\n");
}

}  // namespace zenta
