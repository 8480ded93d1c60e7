#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zenta::search {

/// File entries as the book's writer handed them over, for the index's helper threads.
struct EntryBatch {
  std::string text;                  // term, description and anchor of each entry, in a row
  std::vector<std::uint32_t> sizes;  // their sizes, three for each entry
  std::uint32_t firstEntry = 0;      // the book's number of the first entry

  struct Entry {
    std::string_view term, description, anchor;
  };

  void add(std::string_view term, std::string_view description, std::string_view anchor) {
    text.append(term).append(description).append(anchor);
    sizes.push_back(static_cast<std::uint32_t>(term.size()));
    sizes.push_back(static_cast<std::uint32_t>(description.size()));
    sizes.push_back(static_cast<std::uint32_t>(anchor.size()));
  }

  void swap(EntryBatch& other) {
    text.swap(other.text);
    sizes.swap(other.sizes);
    std::swap(firstEntry, other.firstEntry);
  }

  void clear(std::uint32_t first) {
    text.clear();
    sizes.clear();
    firstEntry = first;
  }

  /// Calls visit(Entry, entry number) for every entry in order.
  template <typename Visit>
  void for_each(Visit&& visit) const {
    std::size_t at = 0;
    for (std::size_t i = 0; i < sizes.size(); i += 3) {
      Entry entry;
      entry.term = std::string_view(text).substr(at, sizes[i]);
      entry.description = std::string_view(text).substr(at + sizes[i], sizes[i + 1]);
      entry.anchor = std::string_view(text).substr(at + sizes[i] + sizes[i + 1], sizes[i + 2]);
      at += sizes[i] + sizes[i + 1] + sizes[i + 2];
      visit(entry, firstEntry + static_cast<std::uint32_t>(i / 3));
    }
  }
};

}  // namespace zenta::search
