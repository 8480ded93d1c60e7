#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "html/book_listener.h"

namespace zenta {

/// File entries of an area page gathered on a worker thread, for the listener that the main
/// thread tells of them in book order.
class EntryChunk {
 public:
  void add(std::string_view term, std::string_view description, std::string_view anchor) {
    text_.append(term).append(description).append(anchor);
    sizes_.push_back(term.size());
    sizes_.push_back(description.size());
    sizes_.push_back(anchor.size());
  }

  bool empty() const { return sizes_.empty(); }
  void clear() {
    text_.clear();
    sizes_.clear();
  }

  /// The bytes the entries take up.
  std::size_t bytes() const { return text_.size() + sizes_.size() * sizeof(std::size_t); }
  /// The memory the chunk holds.
  std::size_t capacity() const {
    return text_.capacity() + sizes_.capacity() * sizeof(std::size_t);
  }

  /// Tells `listener` of every entry, in order.
  void tell(FileEntryListener& listener) const {
    const std::string_view text = text_;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 2 < sizes_.size(); i += 3) {
      const std::string_view term = text.substr(at, sizes_[i]);
      at += sizes_[i];
      const std::string_view description = text.substr(at, sizes_[i + 1]);
      at += sizes_[i + 1];
      const std::string_view anchor = text.substr(at, sizes_[i + 2]);
      at += sizes_[i + 2];
      listener.file_entry(term, description, anchor);
    }
  }

 private:
  std::string text_;                // term, description and anchor of each entry, in a row
  std::vector<std::size_t> sizes_;  // their sizes, three for each entry
};

}  // namespace zenta
