#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "base/byte_scan.h"
#include "base/text.h"

namespace zenta {

/// The joined description of one file entry. Texts from lines are short, so they are copied
/// with inline block moves rather than through std::string, whose per-append checks and
/// library calls cost more than the copy itself.
class DescriptionBuffer {
 public:
  /// Makes room for `capacity` bytes; may throw std::bad_alloc or std::length_error.
  void reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    if (capacity > kMaxCapacity) throw std::length_error("description too long");
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }

  void clear() { size_ = 0; }

  /// Replaces the content by `text`.
  void assign(std::string_view text) {
    size_ = 0;
    append(text);
  }

  /// Appends one continuation line's text (already past skip_blanks) with the joining blank,
  /// and strips the result again.
  void join_continuation(std::string_view text) {
    // The description is already stripped: empty, blanks only, or ending in a byte above
    // 0x20. Stripping it again after the join only has to look at the appended text.
    if (text.empty()) {
      if (size_ == 0 || bytes_[size_ - 1] == ' ') append(" ");
      return;
    }
    const std::size_t kept = stripped_length(text);
    make_room(1 + kept);
    bytes_[size_++] = ' ';
    copy(bytes_.get() + size_, text.data(), kept);
    size_ += kept;
  }

  std::string_view view() const { return {bytes_.get(), size_}; }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kMaxCapacity = std::size_t{1} << 62;

  void append(std::string_view text) {
    make_room(text.size());
    copy(bytes_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }

  void make_room(std::size_t more) {
    if (capacity_ - size_ < more) reserve(2 * (size_ + more));
  }

  /// Copies exactly `n` bytes, in sixteen-byte blocks and a last one that ends with them.
  static void copy(char* out, const char* in, std::size_t n) {
    using namespace byte_scan;
    if (!kFastScan) {
      std::memcpy(out, in, n);
      return;
    }
    if (n < kBlock) {
      copy_short(out, in, n);
      return;
    }
    for (std::size_t i = 0; i + kBlock < n; i += kBlock) store_block(out + i, load_block(in + i));
    store_block(out + n - kBlock, load_block(in + n - kBlock));
  }

  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace zenta
