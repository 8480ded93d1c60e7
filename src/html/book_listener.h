#pragma once

#include <string>
#include <string_view>

namespace zenta {

/// What a writer that works beside the web book (a search index) is told while the pages are
/// written, in book order. Texts are UTF-8 and not escaped.
class WebBookListener {
 public:
  virtual ~WebBookListener() = default;
  /// The book's new folder exists: files of the listener's own may go into it from now on.
  virtual void book_begins(const std::string& folder) = 0;
  /// An area page begins: its file name in the book's folder and the area's name.
  virtual void area_page(std::string_view page, std::string_view areaName) = 0;
  /// A file entry of that page: its term, its whole description and its anchor (no '#').
  virtual void file_entry(std::string_view term, std::string_view description,
                          std::string_view anchor) = 0;
  /// Every page is written; the book is swapped in when this returns.
  virtual void book_ends() = 0;
};

}  // namespace zenta
