#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "search/posting_code.h"
#include "search/spill_file.h"
#include "search/word_key.h"

namespace zenta::search {

/// Gathers, for every word, the numbers of the entries that hold it, in bounded memory: when
/// what is gathered passes its budget it is written, sorted by word, as one run to a spill
/// file, and gathering starts again. Entry numbers never go down, so each run holds later
/// entries than the one before, and merging runs joins a word's lists run after run; lists
/// of runs from different gatherers, which take turns in the entries, are merged.
class PostingRuns {
 public:
  /// `spillPrefix` names the spill files (the prefix, a number and ".tmp"). A merged list
  /// longer than `listCap` characters of its code keeps only its first entries (and the count
  /// of all), so that a word of every entry of a huge list does not take memory to match.
  PostingRuns(std::string spillPrefix, std::size_t budgetBytes, std::size_t listCap = SIZE_MAX);

  /// Records that entry `entry` holds `word`; a word held twice by an entry counts once.
  /// What is gathered is spilled when a new entry begins and the budget is passed.
  void add(std::string_view word, std::uint32_t entry) { add(word, word_key(word), entry); }
  /// The same with the word's key (word_key).
  void add(std::string_view word, const WordKey& key, std::uint32_t entry) {
    // Runs end between entries, so that no entry is in two of them.
    if (entry != currentEntry_) {
      if (usedBytes_ >= budgetBytes_) spill();
      currentEntry_ = entry;
    }
    const auto hash = static_cast<std::uint32_t>(key.hash >> 32);
    for (std::size_t at = std::size_t{hash} >> slotShift_;; at = (at + 1) & slotMask_) {
      const std::uint32_t slot = slots_[at];
      if (slot == 0) {
        insert(word, key, entry, at);
        return;
      }
      Gathered& known = gathered_[slot - 1];
      // The head holds a word of up to eight bytes whole; only longer ones read their text.
      if (known.hash == hash && known.head == key.head && known.wordSize == word.size() &&
          (word.size() <= 8 || same_tail(known, word))) {
        if (known.last != entry) add_entry(known, entry);
        return;
      }
    }
  }

  /// One word of the merged runs: the folded word, the number of entries that hold it and
  /// their gaps in the code of posting_code.h.
  struct Word {
    std::string_view text;
    std::uint32_t count;
    std::string_view gaps;
    bool whole = true;  // false: gaps hold only the first entries (see listCap)
  };

  /// Spills what is left, then merges all runs and calls `sink` for every word in byte order
  /// of the words. The spill files are deleted on the way.
  void merge(const std::function<void(const Word&)>& sink);

  /// Spills what is left and merges the runs into one, so that a later merge of several
  /// gatherers' runs reads few files.
  void compact();

  /// Merges the runs of several gatherers, which never share an entry, as merge() does for
  /// one.
  static void merge_all(const std::vector<PostingRuns*>& all,
                        const std::function<void(const Word&)>& sink);

  /// After compact() of each of `all`: the first characters of their words, in byte order.
  static std::vector<std::string> first_characters(const std::vector<PostingRuns*>& all);
  /// After compact() of each of `all`: merges the words that begin with `first` (one of
  /// first_characters), as merge_all would give them. Several may run at once.
  static void merge_first_character(const std::vector<PostingRuns*>& all, std::string_view first,
                                    const std::function<void(const Word&)>& sink);
  /// After compact(): the size of the longest list of its run.
  std::size_t longest_list() const { return longestList_; }
  /// After compact(): the number of words of its run.
  std::uint64_t word_count() const { return wordCount_; }
  /// Deletes the spill files.
  void remove_runs() { runs_.clear(); }

  /// Number of runs spilled so far (for tests).
  std::size_t runCount() const { return runs_.size(); }

 private:
  // A word gathered since the last spill: its text in words_, its entries so far. One to a
  // cache line: looking a word up reads one line, not two.
  struct alignas(64) Gathered {
    std::uint64_t head;  // of its WordKey
    std::uint32_t hash;  // the high half of its WordKey's
    std::uint32_t wordAt;
    std::uint32_t wordSize;
    std::uint32_t first;
    std::uint32_t last;
    std::uint32_t count;
    std::string gaps;
  };

  std::string_view word_of(const Gathered& g) const {
    return std::string_view(words_).substr(g.wordAt, g.wordSize);
  }
  // The bytes past the head of a word longer than eight bytes (of the same size).
  bool same_tail(const Gathered& known, std::string_view word) const {
    const char* const text = words_.data() + known.wordAt;
    if (word.size() <= 16) {  // the last eight bytes, which overlap the head, hold the rest
      std::uint64_t a, b;
      std::memcpy(&a, text + word.size() - 8, 8);
      std::memcpy(&b, word.data() + word.size() - 8, 8);
      return a == b;
    }
    return std::memcmp(text + 8, word.data() + 8, word.size() - 8) == 0;
  }
  void insert(std::string_view word, const WordKey& key, std::uint32_t entry, std::size_t slot);
  void add_entry(Gathered& known, std::uint32_t entry) {
    const std::uint32_t gap = entry - known.last;
    known.last = entry;
    ++known.count;
    // Mostly a digit in room the list has: nothing to count.
    if (gap <= 32 && known.gaps.size() < known.gaps.capacity()) {
      known.gaps.push_back(kPostingDigits[gap - 1]);
      return;
    }
    add_gap_counted(known, gap);
  }
  // Appends the code of `gap`, counting the room the list takes more.
  void add_gap_counted(Gathered& known, std::uint32_t gap) {
    const std::size_t before = known.gaps.capacity();
    append_gap(known.gaps, gap);
    usedBytes_ += known.gaps.capacity() - before;
  }
  void merge_fewer(std::vector<std::unique_ptr<SpillFile>>& runs, std::size_t most);
  void grow_slots();
  void spill();
  /// Gives back the memory of gathering (nothing more is gathered).
  void release();
  std::unique_ptr<SpillFile> merge_into_run(std::vector<std::unique_ptr<SpillFile>> runs);
  void merge_runs(
      std::vector<std::unique_ptr<SpillFile>>& runs,
      const std::function<void(const Word&, std::uint32_t first, std::uint32_t last)>& sink) const;

  std::string spillPrefix_;
  std::size_t budgetBytes_;
  std::size_t listCap_;
  std::size_t usedBytes_ = 0;
  std::uint32_t currentEntry_ = 0;
  std::size_t spillNumber_ = 0;
  // An open-addressing table of the gathered words: slots hold an index into gathered_ + 1.
  std::vector<std::uint32_t> slots_;
  std::size_t slotMask_ = 0;  // slots_.size() - 1
  unsigned slotShift_ = 32;   // a hash's high bits that number a slot: 32 less their count
  std::vector<Gathered> gathered_;
  std::string words_;
  std::vector<std::unique_ptr<SpillFile>> runs_;
  std::size_t longestList_ = 0;  // of the runs merged so far
  std::uint64_t wordCount_ = 0;  // of the last run merged
};

}  // namespace zenta::search
