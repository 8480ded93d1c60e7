#include "cli/web_book_search.h"

#include "base/charset.h"
#include "html/html_text.h"
#include "html/page_frame.h"

namespace zenta {

WebBookSearch::WebBookSearch(std::string_view systemName, std::string_view dateText,
                             std::string_view language, unsigned helpers)
    : language_(language), helpers_(helpers) {
  // The contents page's title, read as UTF-8 as the web book reads the command line.
  TextDecoder commandLine("UTF-8");
  bookTitle_ = "Filelist of ";
  commandLine.append(systemName, bookTitle_);
  if (!dateText.empty()) {
    bookTitle_ += ", ";
    commandLine.append(dateText, bookTitle_);
  }
}

void WebBookSearch::book_ends() {
  search::SearchPageText page;
  append_html_text(page.titleHtml, bookTitle_);
  page.language = language_;
  page.iconLink = kFaviconLink;
  page.skipLink = kSkipLink;
  index_->finish(page);
}

}  // namespace zenta
