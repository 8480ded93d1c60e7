#include "search/entry_set.h"

#include <algorithm>
#include <iterator>

#include "search/posting_code.h"

namespace zenta::search {
namespace {

// The number of bits set in `bits` (std::popcount is a library call without a CPU option).
std::uint32_t count_bits(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555ull;
  bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<std::uint32_t>((bits * 0x0101010101010101ull) >> 56);
}

// Books of up to this many entries have bit sets of at most 64 KiB.
constexpr std::uint32_t kSmallBook = 512 * 1024;

}  // namespace

void EntrySet::reset(std::uint32_t entryCount, std::vector<std::uint64_t> room) {
  entryCount_ = entryCount;
  list_.clear();
  tidy_ = true;
  dense_ = false;
  bits_ = std::move(room);
  bits_.clear();
  // A small book's bit set is cheaper than keeping a list in order.
  if (entryCount <= kSmallBook) make_dense();
}

std::vector<std::uint64_t> EntrySet::release() {
  std::vector<std::uint64_t> room = std::move(bits_);
  room.clear();
  reset(0);
  std::vector<std::uint32_t>().swap(list_);
  std::vector<std::uint64_t>().swap(bits_);
  return room;
}

void EntrySet::tidy() {
  if (tidy_) return;
  std::sort(list_.begin(), list_.end());
  list_.erase(std::unique(list_.begin(), list_.end()), list_.end());
  tidy_ = true;
}

void EntrySet::make_dense() {
  bits_.assign((static_cast<std::size_t>(entryCount_) + 63) / 64, 0);
  for (const std::uint32_t entry : list_) bits_[entry >> 6] |= std::uint64_t{1} << (entry & 63);
  list_.clear();
  dense_ = true;
}

void EntrySet::add_entry(std::uint32_t entry) {
  if (dense_) {
    bits_[entry >> 6] |= std::uint64_t{1} << (entry & 63);
    return;
  }
  if (!list_.empty() && entry <= list_.back()) tidy_ = false;
  list_.push_back(entry);
  // A list half as large as the bit set is tidied, and made a bit set when it is then still a
  // quarter of it (so that the list, with the room it grows into, never takes more).
  if (list_.size() * 64 >= entryCount_ && list_.size() >= 64) {
    tidy();
    if (list_.size() * 128 >= entryCount_) make_dense();
  }
}

void EntrySet::add_gaps(std::string_view gaps) {
  std::int64_t entry = -1;
  if (dense_) {  // most sets: each entry a bit, set in one tight loop
    std::uint64_t* const bits = bits_.data();
    for (std::size_t at = 0; at < gaps.size();) {
      entry += read_gap(gaps, at);
      bits[entry >> 6] |= std::uint64_t{1} << (entry & 63);
    }
    return;
  }
  for (std::size_t at = 0; at < gaps.size();) {
    entry += read_gap(gaps, at);
    add_entry(static_cast<std::uint32_t>(entry));
  }
}

void EntrySet::add(EntrySet& other) {
  if (other.dense_) {
    if (!dense_) make_dense();
    for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] |= other.bits_[i];
    return;
  }
  if (dense_) {
    for (const std::uint32_t entry : other.list_) add_entry(entry);
    return;
  }
  // Two lists in order are joined in one pass (a prefix takes in each of its longer ones).
  tidy();
  other.tidy();
  std::vector<std::uint32_t> joined;
  joined.reserve(list_.size() + other.list_.size());
  std::set_union(list_.begin(), list_.end(), other.list_.begin(), other.list_.end(),
                 std::back_inserter(joined));
  list_.swap(joined);
  if (list_.size() * 128 >= entryCount_ && list_.size() >= 64) make_dense();
}

std::uint32_t EntrySet::count() {
  if (!dense_) {
    tidy();
    return static_cast<std::uint32_t>(list_.size());
  }
  std::uint32_t count = 0;
  for (const std::uint64_t bits : bits_) count += count_bits(bits);
  return count;
}

std::int64_t EntrySet::last_entry() const {
  for (std::size_t word = bits_.size(); word-- > 0;) {
    if (bits_[word] != 0) {
      return static_cast<std::int64_t>(64 * word) + 63 - std::countl_zero(bits_[word]);
    }
  }
  return -1;
}

}  // namespace zenta::search
