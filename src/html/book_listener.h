#pragma once

#include <string>
#include <string_view>

namespace zenta {

/// Told of the file entries of an area page as the page is written. Texts are UTF-8 and not
/// escaped.
class FileEntryListener {
 public:
  virtual ~FileEntryListener() = default;
  /// A file entry of the page: its term, its whole description and its anchor (no '#').
  virtual void file_entry(std::string_view term, std::string_view description,
                          std::string_view anchor) = 0;
};

/// What a writer that works beside the web book (a search index) is told while the pages are
/// written, in book order. Texts are UTF-8 and not escaped.
class WebBookListener : public FileEntryListener {
 public:
  /// The book's new folder exists: files of the listener's own may go into it from now on.
  virtual void book_begins(const std::string& folder) = 0;
  /// An area page begins: its file name in the book's folder and the area's name. Its file
  /// entries follow (file_entry).
  virtual void area_page(std::string_view page, std::string_view areaName) = 0;
  /// Every page is written; the book is swapped in when this returns.
  virtual void book_ends() = 0;
};

}  // namespace zenta
