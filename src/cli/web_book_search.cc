#include "cli/web_book_search.h"

#include "html/html_text.h"

namespace zenta {

void WebBookSearch::book_ends() {
  search::SearchPageText page;
  append_html_text(page.titleHtml, bookTitle_);
  index_->finish(page);
}

}  // namespace zenta
