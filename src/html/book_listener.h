#pragma once

#include <string_view>

namespace zenta {

/// What a writer that works beside the web book (a search index) is told while the pages are
/// written, in book order. Texts are UTF-8 and not escaped.
class WebBookListener {
 public:
  virtual ~WebBookListener() = default;
  /// An area page begins: its file name in the book's folder and the area's name.
  virtual void area_page(std::string_view page, std::string_view areaName) = 0;
  /// A file entry of that page: its term, its whole description and its anchor (no '#').
  virtual void file_entry(std::string_view term, std::string_view description,
                          std::string_view anchor) = 0;
};

}  // namespace zenta
