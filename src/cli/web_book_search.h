#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "html/book_listener.h"
#include "search/search_index_writer.h"

namespace zenta {

/// The search of a web book: told of the book's pages as they are written, it writes the
/// index beside them, and the search page once they are all written.
class WebBookSearch final : public WebBookListener {
 public:
  /// `systemName` and `dateText` as the web book gets them (WebBookOptions), `language` the
  /// book's language tag; `helpers`: threads that gather words.
  WebBookSearch(std::string_view systemName, std::string_view dateText, std::string_view language,
                unsigned helpers);

  void book_begins(const std::string& folder) override {
    index_ = std::make_unique<search::SearchIndexWriter>(folder, helpers_);
  }
  void area_page(std::string_view page, std::string_view areaName) override {
    index_->begin_area(page, areaName);
  }
  void file_entry(std::string_view term, std::string_view description,
                  std::string_view anchor) override {
    index_->add_entry(term, description, anchor);
  }
  void book_ends() override;

 private:
  std::string bookTitle_;
  std::string language_;
  unsigned helpers_;
  std::unique_ptr<search::SearchIndexWriter> index_;
};

}  // namespace zenta
