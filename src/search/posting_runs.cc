#include "search/posting_runs.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "search/posting_code.h"
#include "search/utf8.h"

namespace zenta::search {
namespace {

// Runs merged at once; more are first merged in groups, so the read buffers stay bounded.
constexpr std::size_t kMaxFanIn = 64;
// What one gathered word costs besides its text and gaps: the map's node and bookkeeping.
constexpr std::size_t kWordOverhead = 96;

struct RunRecord {
  std::string word;
  std::uint64_t key = 0;  // the word's first eight bytes, big-endian: most words differ there
  std::uint64_t count = 0;
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  bool whole = true;         // gaps hold every entry; else only the first ones (kept to the cap)
  std::size_t gapsSize = 0;  // what follows in the run; read only when the merge needs it
};

bool read_record(SpillFile& run, RunRecord& record) {
  std::uint64_t size;
  if (!run.get_number(size)) return false;
  run.get_bytes(record.word, size);
  record.key = 0;
  const std::size_t keyBytes = std::min<std::size_t>(record.word.size(), 8);
  for (std::size_t i = 0; i < keyBytes; ++i) {
    record.key |= std::uint64_t{static_cast<unsigned char>(record.word[i])} << (56 - 8 * i);
  }
  run.get_number(record.count);
  run.get_number(record.first);
  run.get_number(record.last);
  run.get_number(size);
  record.whole = (size & 1) == 0;
  record.gapsSize = size >> 1;
  return true;
}

// The runs of a merge by their next record: the smallest word first, of equal words the
// earlier run first. Its items keep the record's key beside the run, so that most
// comparisons read no record; the top's run moves on in place (one sift where a pop and a
// push take two).
class RunHeap {
 public:
  explicit RunHeap(const std::vector<RunRecord>& records) : records_(records) {}

  bool empty() const { return items_.empty(); }
  std::size_t top() const { return items_.front().run; }

  void push(std::size_t run) {
    items_.push_back({records_[run].key, run});
    std::size_t at = items_.size() - 1;
    while (at > 0) {
      const std::size_t parent = (at - 1) / 2;
      if (!before(items_[at], items_[parent])) break;
      std::swap(items_[at], items_[parent]);
      at = parent;
    }
  }
  /// The top's run has read its next record.
  void top_moved_on() {
    items_.front().key = records_[items_.front().run].key;
    sift_down(0);
  }
  void pop() {
    items_.front() = items_.back();
    items_.pop_back();
    if (!items_.empty()) sift_down(0);
  }

 private:
  struct Item {
    std::uint64_t key;
    std::size_t run;
  };
  bool before(const Item& a, const Item& b) const {
    if (a.key != b.key) return a.key < b.key;
    const int order = records_[a.run].word.compare(records_[b.run].word);
    return order != 0 ? order < 0 : a.run < b.run;
  }
  void sift_down(std::size_t at) {
    const std::size_t size = items_.size();
    for (;;) {
      std::size_t least = at;
      const std::size_t left = 2 * at + 1;
      if (left < size && before(items_[left], items_[least])) least = left;
      if (left + 1 < size && before(items_[left + 1], items_[least])) least = left + 1;
      if (least == at) return;
      std::swap(items_[at], items_[least]);
      at = least;
    }
  }

  const std::vector<RunRecord>& records_;
  std::vector<Item> items_;
};

// A merged run is cut into sections by the first character of its words (words come in byte
// order), so that the words of one first character can be merged apart from the others. The
// many runs a gatherer spills are not: their sections would take memory for every one.
void begin_section_of(SpillFile& run, std::string_view word) {
  const std::string_view first = word.substr(0, utf8_first_length(word));
  if (run.sections().empty() || run.sections().back().name != first) run.begin_section(first);
}

void write_record(SpillFile& run, std::string_view word, std::uint64_t count, std::uint64_t first,
                  std::uint64_t last, bool whole, std::string_view gaps, bool sections) {
  if (sections) begin_section_of(run, word);
  run.put_number(word.size());
  run.put_bytes(word);
  run.put_number(count);
  run.put_number(first);
  run.put_number(last);
  run.put_number((gaps.size() << 1) | (whole ? 0 : 1));
  run.put_bytes(gaps);
}

// Merges two lists of entries that take turns; where one of them holds only its first
// entries, the merge stops after its last one, since what follows is not known.
std::string merge_lists(std::string_view a, bool aWhole, std::string_view b, bool bWhole,
                        std::size_t cap, bool& whole) {
  std::int64_t limit = INT64_MAX;
  if (!aWhole) limit = std::min(limit, last_entry(a));
  if (!bWhole) limit = std::min(limit, last_entry(b));
  whole = aWhole && bWhole;
  std::string out;
  std::size_t atA = 0, atB = 0;
  std::int64_t nextA = atA < a.size() ? -1 + read_gap(a, atA) : INT64_MAX;
  std::int64_t nextB = atB < b.size() ? -1 + read_gap(b, atB) : INT64_MAX;
  std::int64_t previous = -1;
  while (nextA != INT64_MAX || nextB != INT64_MAX) {
    std::int64_t entry;
    if (nextA < nextB) {
      entry = nextA;
      nextA = atA < a.size() ? nextA + read_gap(a, atA) : INT64_MAX;
    } else {
      entry = nextB;
      nextB = atB < b.size() ? nextB + read_gap(b, atB) : INT64_MAX;
    }
    if (entry > limit) break;
    if (out.size() >= cap) {
      whole = false;
      break;
    }
    append_gap(out, static_cast<std::uint32_t>(entry - previous));
    previous = entry;
  }
  return out;
}

// The union of whole lists of entries that have none in common, in one pass over all of
// them. Between the switches from one list to another the codes are copied as they are.
void merge_whole_lists(const std::vector<std::string_view>& lists, std::string& out) {
  struct Head {
    std::string_view code;
    std::size_t at;      // the code after `entry`
    std::int64_t entry;  // the list's next entry
  };
  std::vector<Head> heads;
  std::size_t bytes = 0;
  for (const std::string_view list : lists) {
    if (list.empty()) continue;
    Head head{list, 0, -1};
    head.entry += read_gap(list, head.at);
    heads.push_back(head);
    bytes += list.size();
  }
  out.clear();
  out.reserve(bytes);
  std::int64_t previous = -1;
  while (!heads.empty()) {
    std::size_t low = 0;
    std::int64_t second = INT64_MAX;  // the smallest entry of the other lists
    for (std::size_t k = 1; k < heads.size(); ++k) {
      if (heads[k].entry < heads[low].entry) {
        second = heads[low].entry;
        low = k;
      } else {
        second = std::min(second, heads[k].entry);
      }
    }
    Head& head = heads[low];
    append_gap(out, static_cast<std::uint32_t>(head.entry - previous));
    // The list's next entries up to the other lists' smallest keep their codes.
    const std::size_t from = head.at;
    std::int64_t entry = head.entry;
    std::size_t at = head.at;
    bool ended = true;
    while (at < head.code.size()) {
      const std::size_t before = at;
      const std::int64_t next = entry + read_gap(head.code, at);
      if (next > second) {
        out.append(head.code.substr(from, before - from));
        head.at = at;
        head.entry = next;
        previous = entry;
        ended = false;
        break;
      }
      entry = next;
    }
    if (ended) {
      out.append(head.code.substr(from));
      previous = entry;
      heads.erase(heads.begin() + static_cast<std::ptrdiff_t>(low));
    }
  }
}

// A gathered word to sort: its first five bytes above the index of the word.
constexpr unsigned kIndexBits = 24;
constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;

// Sorts by the bytes above the index a byte at a time, the last first (each pass keeps the
// order of the one before); a pass where every number has the same byte is left out.
// `spare` is room for as many numbers, of any alignment; the passes go back and forth.
void sort_by_first_bytes(std::vector<std::uint64_t>& order, char* spare) {
  const auto put = [](char* at, std::uint64_t value) { std::memcpy(at, &value, 8); };
  const auto get = [](const char* at) {
    std::uint64_t value;
    std::memcpy(&value, at, 8);
    return value;
  };
  bool inSpare = false;  // where the numbers are now
  char* const numbers = reinterpret_cast<char*>(order.data());
  const std::size_t n = order.size();
  for (unsigned shift = kIndexBits; shift < 64; shift += 8) {
    const char* from = inSpare ? spare : numbers;
    char* to = inSpare ? numbers : spare;
    std::size_t counts[256] = {};
    for (std::size_t i = 0; i < n; ++i) ++counts[(get(from + 8 * i) >> shift) & 0xFF];
    if (counts[(get(from) >> shift) & 0xFF] == n) continue;
    std::size_t at = 0;
    for (std::size_t& count : counts) {
      const std::size_t c = count;
      count = at;
      at += c;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t value = get(from + 8 * i);
      put(to + 8 * counts[(value >> shift) & 0xFF]++, value);
    }
    inSpare = !inSpare;
  }
  if (inSpare) std::memcpy(numbers, spare, 8 * n);
}

}  // namespace

PostingRuns::PostingRuns(std::string spillPrefix, std::size_t budgetBytes, std::size_t listCap)
    : spillPrefix_(std::move(spillPrefix)), budgetBytes_(budgetBytes), listCap_(listCap) {
  // Room for as many words as the budget can hold, so that the list never doubles (for a
  // moment the old and the new list, half again the budget); a large block is mapped apart,
  // and its pages take memory only once words fill them.
  gathered_.reserve(std::min<std::size_t>(budgetBytes / kWordOverhead + 1, 1 << 20));
  grow_slots();
}

void PostingRuns::grow_slots() {
  std::vector<std::uint32_t> bigger(slots_.empty() ? 4096 : 2 * slots_.size(), 0);
  const std::size_t mask = bigger.size() - 1;
  const unsigned shift = 32 - static_cast<unsigned>(std::countr_zero(bigger.size()));
  for (std::uint32_t i = 0; i < gathered_.size(); ++i) {
    std::size_t at = gathered_[i].hash >> shift;
    while (bigger[at] != 0) at = (at + 1) & mask;
    bigger[at] = i + 1;
  }
  usedBytes_ += (bigger.size() - slots_.size()) * sizeof(std::uint32_t);
  slots_ = std::move(bigger);
  slotMask_ = mask;
  slotShift_ = shift;
}

void PostingRuns::insert(std::string_view word, const WordKey& key, std::uint32_t entry,
                         std::size_t slot) {
  // The table is kept at most half full; a new word may make it grow, and its slot move.
  if (2 * (gathered_.size() + 1) > slots_.size()) {
    grow_slots();
    slot = static_cast<std::size_t>(key.hash >> 32) >> slotShift_;
    while (slots_[slot] != 0) slot = (slot + 1) & slotMask_;
  }
  slots_[slot] = static_cast<std::uint32_t>(gathered_.size() + 1);
  Gathered fresh{key.head,
                 static_cast<std::uint32_t>(key.hash >> 32),
                 static_cast<std::uint32_t>(words_.size()),
                 static_cast<std::uint32_t>(word.size()),
                 entry,
                 entry,
                 1,
                 {}};
  append_gap(fresh.gaps, entry + 1);
  words_.append(word);
  gathered_.push_back(std::move(fresh));
  usedBytes_ += kWordOverhead + word.size();
}

void PostingRuns::spill() {
  if (gathered_.empty()) return;
  // Sorted as numbers that hold the first five bytes of a word above its index, which orders
  // the words as those bytes do; only words that share them are compared by their text.
  std::vector<std::uint64_t> order(gathered_.size());
  const bool packed = order.size() <= kIndexMask;
  const std::uint64_t indexMask = packed ? kIndexMask : ~std::uint64_t{0};
  const auto text_of = [&](std::uint64_t sorted) { return word_of(gathered_[sorted & indexMask]); };
  if (packed) {
    for (std::uint32_t i = 0; i < order.size(); ++i) {
      order[i] = (gathered_[i].head & ~kIndexMask) | i;
    }
    // The table's slots, cleared after the spill, hold at least two for every word: they
    // are the sort's spare room.
    sort_by_first_bytes(order, reinterpret_cast<char*>(slots_.data()));
    for (std::size_t from = 0; from < order.size();) {
      std::size_t to = from + 1;
      while (to < order.size() && ((order[to] ^ order[from]) & ~kIndexMask) == 0) ++to;
      if (to - from > 1) {
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(from),
                  order.begin() + static_cast<std::ptrdiff_t>(to),
                  [&](std::uint64_t a, std::uint64_t b) { return text_of(a) < text_of(b); });
      }
      from = to;
    }
  } else {  // an entry of more words than that, which no budget can cut
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::uint64_t a, std::uint64_t b) { return text_of(a) < text_of(b); });
  }
  auto run = std::make_unique<SpillFile>(spillPrefix_ + std::to_string(spillNumber_++) + ".tmp");
  // The words are read in their order, not in the order they came: what comes a few words
  // later is fetched ahead, first its bookkeeping, then its text and entries.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i + 2 * kAhead < order.size()) {
      __builtin_prefetch(&gathered_[order[i + 2 * kAhead] & indexMask]);
    }
    if (i + kAhead < order.size()) {
      const Gathered& later = gathered_[order[i + kAhead] & indexMask];
      __builtin_prefetch(words_.data() + later.wordAt);
      __builtin_prefetch(later.gaps.data());
    }
    const Gathered& g = gathered_[order[i] & indexMask];
    write_record(*run, word_of(g), g.count, g.first, g.last, true, g.gaps, false);
  }
  run->rewind();
  runs_.push_back(std::move(run));
  gathered_.clear();
  words_.clear();
  std::fill(slots_.begin(), slots_.end(), 0);
  usedBytes_ = slots_.size() * sizeof(std::uint32_t);
}

void PostingRuns::merge_runs(
    std::vector<std::unique_ptr<SpillFile>>& runs,
    const std::function<void(const Word&, std::uint32_t, std::uint32_t)>& sink) const {
  std::vector<RunRecord> current(runs.size());
  RunHeap heap(current);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (read_record(*runs[i], current[i])) heap.push(i);
  }
  std::string word;
  std::string gaps;
  std::string more;
  // Whole lists of other gatherers that take turns with `gaps`, merged with it all at once
  // (while everything fits under the cap, that is what merging them one by one gives).
  std::string turns;                  // their codes in a row (all fit under the cap)
  std::vector<std::size_t> turnEnds;  // where each ends in `turns`
  std::vector<std::string_view> lists;
  auto merge_turns = [&] {
    if (turnEnds.empty()) return;
    lists.assign({gaps});
    std::size_t from = 0;
    for (const std::size_t end : turnEnds) {
      lists.push_back(std::string_view(turns).substr(from, end - from));
      from = end;
    }
    merge_whole_lists(lists, more);
    gaps.swap(more);
    turns.clear();
    turnEnds.clear();
  };
  while (!heap.empty()) {
    // The run at the top of the heap stays there until its next record is read.
    std::size_t i = heap.top();
    const RunRecord& head = current[i];
    word = head.word;
    std::uint64_t count = head.count;
    std::uint64_t first = head.first;
    std::uint64_t last = head.last;
    bool whole = head.whole;
    runs[i]->get_bytes(gaps, head.gapsSize);
    for (;;) {
      if (read_record(*runs[i], current[i])) {
        heap.top_moved_on();
      } else {
        runs[i]->remove();
        heap.pop();
      }
      if (heap.empty() || current[heap.top()].word != word) break;
      i = heap.top();
      const RunRecord& next = current[i];
      count += next.count;
      first = std::min(first, next.first);
      if (next.first < last && whole && next.whole &&
          gaps.size() + turns.size() + next.gapsSize <= listCap_) {
        runs[i]->append_bytes(&turns, next.gapsSize);
        turnEnds.push_back(turns.size());
        last = std::max(last, next.last);
        continue;
      }
      merge_turns();
      if (next.first > last) {
        // The next run's list goes on after this one: only its first gap changes. Once a list
        // has been cut, nothing more is kept of it, only counted.
        if (whole && gaps.size() <= listCap_) {
          // No more than the cap needs (and whole gaps up to there) is read.
          const std::size_t room = listCap_ - gaps.size();
          const std::size_t want =
              room >= next.gapsSize ? next.gapsSize : std::min(next.gapsSize, room + 8);
          runs[i]->get_bytes(more, want);
          runs[i]->skip_bytes(next.gapsSize - want);
          std::size_t rest = 0;
          read_gap(more, rest);
          append_gap(gaps, static_cast<std::uint32_t>(next.first - last));
          gaps.append(cut_gaps(std::string_view(more).substr(rest), more.size()));  // whole codes
          whole = next.whole && want == next.gapsSize;
        } else {
          runs[i]->skip_bytes(next.gapsSize);
          whole = false;
        }
        last = next.last;
      } else {
        // Runs of different gatherers take turns in the entries: the lists are merged.
        runs[i]->get_bytes(more, next.gapsSize);
        gaps = merge_lists(gaps, whole, more, next.whole, listCap_, whole);
        last = std::max(last, next.last);
      }
      if (gaps.size() > listCap_) {
        gaps.resize(cut_gaps(gaps, listCap_).size());
        whole = false;
      }
    }
    merge_turns();
    if (gaps.size() > listCap_) {
      gaps.resize(cut_gaps(gaps, listCap_).size());
      whole = false;
    }
    sink(Word{word, static_cast<std::uint32_t>(count), gaps, whole},
         static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last));
  }
}

std::unique_ptr<SpillFile> PostingRuns::merge_into_run(
    std::vector<std::unique_ptr<SpillFile>> runs) {
  auto merged = std::make_unique<SpillFile>(spillPrefix_ + std::to_string(spillNumber_++) + ".tmp");
  wordCount_ = 0;
  merge_runs(runs, [&](const Word& w, std::uint32_t first, std::uint32_t last) {
    write_record(*merged, w.text, w.count, first, last, w.whole, w.gaps, true);
    longestList_ = std::max(longestList_, w.gaps.size());
    ++wordCount_;
  });
  merged->rewind();
  return merged;
}

void PostingRuns::merge_fewer(std::vector<std::unique_ptr<SpillFile>>& runs, std::size_t most) {
  // The earliest runs are merged, as few as bring the count down to what one last merge can
  // take, so that most of the data is read and written once.
  while (runs.size() > kMaxFanIn) {
    const std::size_t group = std::min(kMaxFanIn, runs.size() - kMaxFanIn + 1);
    std::vector<std::unique_ptr<SpillFile>> earliest;
    for (std::size_t i = 0; i < group; ++i) earliest.push_back(std::move(runs[i]));
    runs.erase(runs.begin() + 1, runs.begin() + static_cast<std::ptrdiff_t>(group));
    runs.front() = merge_into_run(std::move(earliest));
  }
  if (runs.size() > most) {
    std::unique_ptr<SpillFile> merged = merge_into_run(std::move(runs));
    runs.clear();
    runs.push_back(std::move(merged));
  }
}

void PostingRuns::release() {
  std::vector<std::uint32_t>(1, 0).swap(slots_);  // a table of one slot: it grows as it fills
  slotMask_ = 0;
  slotShift_ = 32;
  std::vector<Gathered>().swap(gathered_);
  std::string().swap(words_);
  usedBytes_ = 0;
}

void PostingRuns::compact() {
  spill();
  release();
  merge_fewer(runs_, 1);
  // A single spilled run is merged too, for its sections.
  if (runs_.size() == 1 && runs_.front()->sections().empty()) {
    std::vector<std::unique_ptr<SpillFile>> one;
    one.push_back(std::move(runs_.front()));
    runs_.front() = merge_into_run(std::move(one));
  }
}

void PostingRuns::merge(const std::function<void(const Word&)>& sink) {
  merge_all({this}, sink);
}

void PostingRuns::merge_all(const std::vector<PostingRuns*>& all,
                            const std::function<void(const Word&)>& sink) {
  std::vector<std::unique_ptr<SpillFile>> runs;
  for (PostingRuns* one : all) {
    one->spill();
    one->release();
    for (auto& run : one->runs_) runs.push_back(std::move(run));
    one->runs_.clear();
  }
  all.front()->merge_fewer(runs, kMaxFanIn);
  all.front()->merge_runs(runs, [&](const Word& w, std::uint32_t, std::uint32_t) { sink(w); });
}

std::vector<std::string> PostingRuns::first_characters(const std::vector<PostingRuns*>& all) {
  std::vector<std::string> firsts;
  for (const PostingRuns* one : all) {
    for (const auto& run : one->runs_) {
      for (const SpillFile::Section& section : run->sections()) firsts.push_back(section.name);
    }
  }
  std::sort(firsts.begin(), firsts.end());
  firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
  return firsts;
}

void PostingRuns::merge_first_character(const std::vector<PostingRuns*>& all,
                                        std::string_view first,
                                        const std::function<void(const Word&)>& sink) {
  std::vector<std::unique_ptr<SpillFile>> readers;
  for (const PostingRuns* one : all) {
    for (const auto& run : one->runs_) {
      const std::vector<SpillFile::Section>& sections = run->sections();
      for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].name != first) continue;
        const std::uint64_t end = i + 1 < sections.size() ? sections[i + 1].offset : run->size();
        readers.push_back(std::make_unique<SpillFile>(run->path(), sections[i].offset, end));
      }
    }
  }
  all.front()->merge_runs(readers, [&](const Word& w, std::uint32_t, std::uint32_t) { sink(w); });
}

}  // namespace zenta::search
