#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "html/book_listener.h"

namespace zenta {

/// File entries of an area page gathered on a worker thread, for the listener that the main
/// thread tells of them in book order. Each text is kept with its size before it, in seven-bit
/// groups (a byte for most), so that a chunk holds entries with next to nothing besides.
class EntryChunk {
 public:
  /// Makes room for `bytes` of entries.
  void reserve(std::size_t bytes) { bytes_.reserve(bytes); }

  void add(std::string_view term, std::string_view description, std::string_view anchor) {
    put(term);
    put(description);
    put(anchor);
  }

  bool empty() const { return bytes_.empty(); }
  void clear() { bytes_.clear(); }

  /// The bytes the entries take up, and the memory the chunk holds.
  std::size_t size() const { return bytes_.size(); }
  std::size_t capacity() const { return bytes_.capacity(); }

  /// Tells `listener` of every entry, in order.
  void tell(FileEntryListener& listener) const {
    std::size_t at = 0;
    while (at < bytes_.size()) {
      const std::string_view term = get(at);
      const std::string_view description = get(at);
      const std::string_view anchor = get(at);
      listener.file_entry(term, description, anchor);
    }
  }

 private:
  void put(std::string_view text) {
    std::uint64_t size = text.size();
    while (size >= 0x80) {
      bytes_.push_back(static_cast<char>(0x80 | (size & 0x7F)));
      size >>= 7;
    }
    bytes_.push_back(static_cast<char>(size));
    bytes_.append(text);
  }

  std::string_view get(std::size_t& at) const {
    std::uint64_t size = 0;
    for (int shift = 0;; shift += 7) {
      const auto byte = static_cast<unsigned char>(bytes_[at++]);
      size |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if (byte < 0x80) break;
    }
    const std::string_view text(bytes_.data() + at, static_cast<std::size_t>(size));
    at += static_cast<std::size_t>(size);
    return text;
  }

  std::string bytes_;
};

}  // namespace zenta
