#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zenta::search {

/// The entries that the words under a prefix hold: a list while they are few, and a bit set of
/// all the book's entries once the list would take more room than that (a prefix deep in the
/// tree holds few entries, and a bit set of a large book is half a megabyte).
class EntrySet {
 public:
  /// Starts empty, for entries 0 to entryCount - 1; a bit set it needs is made in `room`
  /// (what an earlier set gave back), so that its memory is not asked for again.
  void reset(std::uint32_t entryCount, std::vector<std::uint64_t> room = {});
  /// Gives back its memory, except the room of its bit set, which it hands back (empty when
  /// it had none) for another set.
  std::vector<std::uint64_t> release();

  /// Adds the entries of a list in the gap code of posting_code.h.
  void add_gaps(std::string_view gaps);
  /// Adds the entries of another set of the same book.
  void add(EntrySet& other);

  /// The number of entries.
  std::uint32_t count();

  /// Calls visit(entry) for the entries in ascending order until it returns false.
  template <typename Visit>
  void for_each(Visit&& visit);

  /// True once it is a bit set.
  bool dense() const { return dense_; }
  /// Of a bit set: its last entry, or -1 when it holds none.
  std::int64_t last_entry() const;
  /// Of a bit set: the six bits of entries 6k to 6k + 5 (bit i for entry 6k + i), for k up to
  /// that of the last entry.
  unsigned six_bits(std::size_t k) const {
    const std::size_t bit = 6 * k;
    const std::size_t word = bit / 64;
    const std::size_t shift = bit % 64;
    std::uint64_t value = bits_[word] >> shift;
    if (shift > 58 && word + 1 < bits_.size()) value |= bits_[word + 1] << (64 - shift);
    return static_cast<unsigned>(value & 63);
  }
  /// Of a bit set: calls visit(first, bits) for every byte of it that holds an entry, in
  /// order, until it returns false: bit i of `bits` stands for entry first + i.
  template <typename Visit>
  void for_each_byte(Visit&& visit) const;

 private:
  void add_entry(std::uint32_t entry);
  void tidy();  // sorts the list and drops repeats
  void make_dense();

  std::uint32_t entryCount_ = 0;
  std::vector<std::uint32_t> list_;  // while sparse: in any order, repeats allowed until tidy
  bool tidy_ = true;
  bool dense_ = false;
  std::vector<std::uint64_t> bits_;  // once dense
};

template <typename Visit>
void EntrySet::for_each(Visit&& visit) {
  if (!dense_) {
    tidy();
    for (const std::uint32_t entry : list_) {
      if (!visit(entry)) return;
    }
    return;
  }
  for (std::size_t word = 0; word < bits_.size(); ++word) {
    std::uint64_t left = bits_[word];
    while (left != 0) {
      const int bit = std::countr_zero(left);
      left &= left - 1;
      if (!visit(static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(bit)))) return;
    }
  }
}

template <typename Visit>
void EntrySet::for_each_byte(Visit&& visit) const {
  for (std::size_t word = 0; word < bits_.size(); ++word) {
    std::uint64_t left = bits_[word];
    while (left != 0) {
      const int byte = std::countr_zero(left) / 8;
      const auto bits = static_cast<unsigned>((left >> (8 * byte)) & 0xFF);
      left &= ~(std::uint64_t{0xFF} << (8 * byte));
      if (!visit(static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(8 * byte)),
                 bits)) {
        return;
      }
    }
  }
}

}  // namespace zenta::search
