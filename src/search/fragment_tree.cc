#include "search/fragment_tree.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/file_system.h"
#include "search/entry_set.h"
#include "search/file_failure.h"
#include "search/posting_code.h"
#include "search/script_file.h"
#include "search/script_string.h"
#include "search/utf8.h"

namespace zenta::search {

namespace {
constexpr std::int64_t kAllKnown = std::numeric_limits<std::int64_t>::max();
}  // namespace

/// An open prefix: the one of the current word with `depth` characters.
struct FragmentTree::Node {
  std::string key;
  std::size_t depth = 0;
  std::size_t bytes = 0;             // what all its words take
  bool split = false;                // its words go to fragments of longer prefixes
  bool summarized = false;           // split, and not the root: it lists all its entries
  EntrySet entries;                  // of all its words, once summarized
  bool cutBelow = false;             // a word under it keeps only its first entries
  std::int64_t wholeTo = kAllKnown;  // its entries are all there up to this one
  std::uint32_t mostEntries = 0;     // the most entries a word under it has
  std::unique_ptr<ScriptFile> file;  // a leaf too large to hold, written as its words come
  std::string body;                  // what that file still has to get
  bool bodyStarted = false;
  // Once split: leaves of its closed longer prefixes that share one file, small ones together.
  RecordList pack;
  std::vector<std::string> packKeys;
  std::vector<std::size_t> packSizes;  // records of each of packKeys
  std::size_t packBytes = 0;
};

namespace {

// Bit sets kept for prefixes split next: the deepest split prefix opens and closes again and
// again, the shorter ones rarely. Those of large books (more than 64 KiB) are not kept: they
// take more than a part may spare, and their prefixes split less often.
constexpr std::size_t kSpareBitSets = 1;
constexpr std::size_t kLargestSpareBitSet = (64 << 10) / sizeof(std::uint64_t);

// What a word with a list of `gapsSize` characters takes of a leaf.
std::size_t record_bytes(std::string_view word, std::size_t gapsSize) {
  return word.size() + gapsSize + FragmentTree::kLeastRecordBytes - 1;  // a word has a byte
}

void append_record(std::string& body, const RecordList::Record& record, bool& started) {
  if (started) body += ',';
  started = true;
  append_script_string(body, record.word);
  body += ",\"";
  body += record.gaps;
  body += "\",";
  body += std::to_string(record.count);
}

// True when `longer` is `key` and one character more.
bool is_one_longer(std::string_view longer, std::string_view key) {
  return longer.size() > key.size() && longer.substr(0, key.size()) == key &&
         longer.size() == key.size() + utf8_first_length(longer.substr(key.size()));
}

void append_records(std::string& body, const RecordList& records, std::size_t from, bool& started) {
  for (std::size_t i = from; i < records.size(); ++i) append_record(body, records[i], started);
}

}  // namespace

FragmentTree::FragmentTree(std::string folder, std::uint32_t entryCount, FragmentLimits limits,
                           ScriptWrites* writes)
    : folder_(std::move(folder)),
      entryCount_(entryCount),
      limits_(limits),
      ownWrites_(writes == nullptr ? std::make_unique<ScriptWrites>() : nullptr),
      writes_(writes == nullptr ? ownWrites_.get() : writes) {
  open_node("", 0);
}

std::unique_ptr<FragmentTree> FragmentTree::part(std::string folder, std::uint32_t entryCount,
                                                 FragmentLimits limits, std::string partName) {
  // A part is made beside other parts: it writes its files itself.
  auto tree = std::make_unique<FragmentTree>(std::move(folder), entryCount, limits);
  tree->ownWrites_ = std::make_unique<ScriptWrites>(false);
  tree->writes_ = tree->ownWrites_.get();
  tree->partName_ = std::move(partName);
  tree->open_.front()->split = true;
  return tree;
}

// A part keeps its names with its own file numbers; the whole tree writes them as they come
// (the file -1 is a split prefix without a file of its own).
void FragmentTree::name_in_trie(std::string_view key, std::int64_t file, bool split) {
  if (!partName_.empty()) {
    partNames_.push_back({std::string(key), file, split});
    return;
  }
  if (!trie_.empty()) trie_ += ',';
  append_script_string(trie_, key);
  trie_ += ',';
  trie_ += std::to_string(file < 0 ? -1 : 2 * file + (split ? 1 : 0));
}

std::string FragmentTree::file_path(std::int64_t id) const {
  if (partName_.empty()) return folder_ + "/n" + std::to_string(id) + ".js";
  return folder_ + "/" + partName_ + std::to_string(id) + ".part";
}

// Files still being written hold what they need (their texts own their words).
FragmentTree::~FragmentTree() = default;

FragmentTree::Node& FragmentTree::open_node(std::string_view key, std::size_t depth) {
  // Nodes are used again: a prefix opens and closes for nearly every word.
  std::unique_ptr<Node> node;
  if (spare_.empty()) {
    node = std::make_unique<Node>();
  } else {
    node = std::move(spare_.back());
    spare_.pop_back();
  }
  node->key = key;
  node->depth = depth;
  open_.push_back(std::move(node));
  return *open_.back();
}

std::int64_t FragmentTree::next_file(const std::string& key, bool split, std::string& path) {
  const std::int64_t id = nextId_++;
  path = file_path(id);
  name_in_trie(key, id, split);
  return id;
}

void FragmentTree::pack_leaf(Node& parent, std::string_view key, const RecordList& records,
                             std::size_t begin, std::size_t end) {
  if (begin >= end) return;
  parent.packKeys.emplace_back(key);
  parent.packSizes.push_back(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    const RecordList::Record record = records[i];
    parent.packBytes += record_bytes(record.word, record.gaps.size());
  }
  parent.pack.add_range(records, begin, end);
  // A part leaves its root's pack to the whole tree, which knows what the pack holds before.
  const bool partRoot = !partName_.empty() && &parent == open_.front().get();
  if (parent.packBytes >= limits_.leafBytes && !partRoot) flush_pack(parent);
}

void FragmentTree::flush_pack(Node& parent) {
  if (parent.packKeys.empty()) return;
  const std::int64_t id = nextId_++;
  for (const std::string& key : parent.packKeys) name_in_trie(key, id, false);
  const auto write_pack = [](const RecordList& pack, std::string& body) {
    body += "ZS.f(null,[";
    bool started = false;
    append_records(body, pack, 0, started);
    body += "]);\n";
  };
  if (writes_->at_once()) {
    writes_->write(file_path(id), [&](std::string& body) { write_pack(parent.pack, body); });
  } else {
    writes_->write(file_path(id), [write_pack, pack = std::move(parent.pack)](std::string& body) {
      write_pack(pack, body);
    });
  }
  // A full pack's room is not kept: the split prefixes of a part each held one, half a
  // megabyte in all on the 100 MB list.
  parent.pack.clear_keeping(16 << 10);
  parent.packKeys.clear();
  parent.packSizes.clear();
  parent.packBytes = 0;
}

void FragmentTree::write_leaf(Node& node) {
  if (node.file == nullptr && chain_.empty()) return;
  if (node.file == nullptr) {
    std::string path;
    next_file(node.key, false, path);
    node.file = std::make_unique<ScriptFile>(path);
    node.body = "ZS.f(null,[";
  }
  append_records(node.body, chain_, 0, node.bodyStarted);
  chain_.truncate(0);
  node.body += "]);\n";
  node.file->write(node.body);
  node.file->close();
  node.file.reset();
  node.body.clear();
}

void FragmentTree::write_summary(Node& node) {
  if (node.key.empty()) {  // no query asks for everything: the root has no file of its own
    name_in_trie("", -1, true);
    return;
  }
  // Where a word's list was cut, its later entries are not among them: the count is then at least
  // that of the word, and written as its negative to say "at least".
  const std::uint32_t count = node.entries.count();
  const std::int64_t shownCount =
      node.cutBelow ? -static_cast<std::int64_t>(std::max(count, node.mostEntries)) : count;
  // Its entries take in those of each longer prefix: as many as one of them holds means the
  // same ones.
  if (lastSummary_.file >= 0 && lastSummary_.count == count &&
      lastSummary_.shownCount == shownCount && lastSummary_.wholeTo == node.wholeTo &&
      is_one_longer(lastSummary_.key, node.key)) {
    name_in_trie(node.key, lastSummary_.file, true);
    lastSummary_.key = node.key;
    return;
  }
  std::string path;
  lastSummary_ = {node.key, next_file(node.key, true, path), count, shownCount, node.wholeTo};
  std::string body = "ZS.f([\"";
  const std::size_t listStart = body.size();
  const std::size_t limit = limits_.listChars;
  if (write_map(node, count, body)) {
    body += "\",";
    body += std::to_string(shownCount);
    body += "],null);\n";
    writes_->write_text(std::move(path), std::move(body));
    return;
  }
  // The list is written in place, in room that grows as it fills: it stops once it has
  // reached the limit, so it ends at most one code past that, or after the last entry known
  // to be all there is before it (a reader takes the list as whole up to its last entry).
  // Room for about a character an entry (the gaps of a long list are mostly short), so that
  // it mostly needs no more.
  std::size_t room = std::min<std::size_t>(limit, count + count / 4 + 64) + kMaxGapCode;
  body.resize(listStart + room);
  char* begin = body.data() + listStart;
  char* out = begin;
  bool full = limit == 0;
  std::int64_t previous = -1;
  const auto make_room = [&](std::size_t more) {
    if (static_cast<std::size_t>(out - begin) + more > room) {
      const std::size_t used = static_cast<std::size_t>(out - begin);
      room = std::min(2 * room, limit + kMaxGapCode);
      body.resize(listStart + room);
      begin = body.data() + listStart;
      out = begin + used;
    }
  };
  const std::int64_t wholeTo = node.wholeTo;
  const auto put_entry = [&](std::uint32_t entry) {
    if (entry > wholeTo) return false;
    make_room(kMaxGapCode);
    out = put_gap(out, static_cast<std::uint32_t>(entry - previous));
    previous = entry;
    full = static_cast<std::size_t>(out - begin) >= limit;
    return !full;
  };
  if (!full && node.entries.dense()) {
    // A byte of the set at a time; near the limit or the last known entry an entry at a time,
    // to stop where it is reached.
    constexpr std::size_t kByteCodes = 8 * kMaxGapCode;
    node.entries.for_each_byte([&](std::uint32_t first, unsigned bits) {
      if (static_cast<std::size_t>(out - begin) + kByteCodes >= limit || first + 7 > wholeTo) {
        for (unsigned left = bits; left != 0; left &= left - 1) {
          if (!put_entry(first + static_cast<std::uint32_t>(std::countr_zero(left)))) return false;
        }
        return true;
      }
      const ByteGaps& gaps = kByteGaps.of[bits];
      make_room(kByteCodes);
      out = put_gap(out, static_cast<std::uint32_t>(first + gaps.first - previous));
      std::memcpy(out, gaps.inner, sizeof gaps.inner);
      out += gaps.innerCount;
      previous = first + gaps.last;
      return true;
    });
  } else {
    node.entries.for_each(put_entry);
  }
  body.resize(listStart + static_cast<std::size_t>(out - begin));
  body += "\",";
  body += std::to_string(shownCount);
  body += "],null);\n";
  writes_->write_text(std::move(path), std::move(body));
}

// Many entries, most of them one or two apart, take fewer characters as a map of the book's
// entries than as their gaps (at least a character each): "~", then six entries a character
// of the posting digits, bit i of the k-th for entry 6k + i, up to the last entry, or, cut to
// the limit, its first ones, and never past the last entry known to be all there is before it.
// A few entries cost little either way and keep their gaps.
bool FragmentTree::write_map(Node& node, std::uint32_t count, std::string& body) {
  constexpr std::uint32_t kFewest = 256;
  const std::size_t limit = limits_.listChars;
  if (!node.entries.dense() || count < kFewest || limit == 0) return false;
  const std::size_t mapChars = static_cast<std::size_t>(node.entries.last_entry() / 6) + 1;
  if (mapChars >= count) return false;
  std::size_t written = std::min(mapChars, limit);
  unsigned lastBits = 63;  // of the last character written
  if (node.wholeTo != kAllKnown) {
    // The characters up to that of the last known entry, and of that one the bits up to it.
    const std::int64_t lastKnown = node.wholeTo;
    const std::size_t upTo = lastKnown < 0 ? 0 : static_cast<std::size_t>(lastKnown / 6) + 1;
    if (upTo <= written) {
      written = upTo;
      if (lastKnown >= 0) lastBits = (2u << (lastKnown % 6)) - 1;
    }
  }
  body += '~';
  const std::size_t at = body.size();
  body.resize(at + written);
  for (std::size_t k = 0; k < written; ++k) {
    body[at + k] = kPostingDigits[node.entries.six_bits(k)];
  }
  if (written > 0) {
    body[at + written - 1] = kPostingDigits[node.entries.six_bits(written - 1) & lastBits];
  }
  return true;
}

// Splits the leaf, the deepest open prefix, which `word` (not yet in it) made too large: its
// words go to leaves of prefixes one character longer, packed here, but for those under the
// word's own longer prefix, which becomes the open leaf (the word is the prefix itself when
// there is none). That leaf is split in turn when it is too large itself.
void FragmentTree::split_leaf(const PostingRuns::Word& word) {
  const std::string_view text = word.text;
  for (;;) {
    const std::size_t level = open_.size() - 1;
    make_split(level, text);
    Node& node = *open_[level];
    if (node.key.size() == text.size()) return;
    Node& leaf =
        open_node(text.substr(0, node.key.size() + utf8_first_length(text.substr(node.key.size()))),
                  node.depth + 1);
    // What it knew of its words while it was part of the prefix above.
    leaf.bytes = record_bytes(text, word.gaps.size());
    leaf.cutBelow = !word.whole;
    leaf.mostEntries = word.count;
    for (std::size_t i = 0; i < chain_.size(); ++i) {
      const RecordList::Record record = chain_[i];
      leaf.bytes += record_bytes(record.word, record.listSize);
      leaf.cutBelow = leaf.cutBelow || !record.whole;
      leaf.mostEntries = std::max(leaf.mostEntries, record.count);
    }
    if (leaf.bytes <= limits_.leafBytes) return;
    if (leaf.depth >= limits_.maxDepth) {  // the deepest prefixes are never split
      make_growing_file(leaf);
      return;
    }
  }
}

void FragmentTree::make_growing_file(Node& node) {
  std::string path;
  next_file(node.key, false, path);
  node.file = std::make_unique<ScriptFile>(path);
  node.body = "ZS.f(null,[";
}

// Splits the open prefix at `level`, the deepest, whose words are the chain's, before the
// word `text` comes. The chain keeps only the words under the word's longer prefix.
void FragmentTree::make_split(std::size_t level, std::string_view text) {
  Node& node = *open_[level];
  node.split = true;
  if (!node.key.empty()) {
    node.summarized = true;
    std::vector<std::uint64_t> room;
    if (!spareBits_.empty()) {
      room = std::move(spareBits_.back());
      spareBits_.pop_back();
    }
    node.entries.reset(entryCount_, std::move(room));
    for (std::size_t i = 0; i < chain_.size(); ++i) {
      const RecordList::Record record = chain_[i];
      node.entries.add_gaps(record.gaps);
      // A leaf keeps a list cut to the limit even of a word whose list came whole.
      if (!record.whole || record.gaps.size() < record.listSize) {
        node.wholeTo = std::min(node.wholeTo, last_entry(record.gaps));
      }
    }
  }
  // Each group of its words under a longer prefix becomes a leaf; a word that is the prefix
  // itself (it sorts first) lives on in the entries of its summary.
  const std::string_view wordKey =
      text.size() > node.key.size()
          ? text.substr(0, node.key.size() + utf8_first_length(text.substr(node.key.size())))
          : std::string_view();
  std::string_view childKey;
  std::size_t childFrom = 0;
  for (std::size_t i = 0; i < chain_.size(); ++i) {
    const RecordList::Record record = chain_[i];
    if (record.word.size() == node.key.size()) {
      childFrom = i + 1;
      continue;
    }
    const std::size_t keyLength =
        node.key.size() + utf8_first_length(record.word.substr(node.key.size()));
    if (record.word.substr(0, keyLength) != childKey) {
      pack_leaf(node, childKey, chain_, childFrom, i);
      childKey = record.word.substr(0, keyLength);
      childFrom = i;
    }
  }
  if (!wordKey.empty() && childKey == wordKey) {  // the word's leaf keeps them
    chain_.erase(0, childFrom);
    return;
  }
  pack_leaf(node, childKey, chain_, childFrom, chain_.size());
  chain_.truncate(0);
}

void FragmentTree::close_deepest() {
  std::unique_ptr<Node> node = std::move(open_.back());
  open_.pop_back();
  close(*node);
  // Kept for the next prefix, without what a large one gathered. Most prefixes held a word or
  // two and were never split nor written as they grew: nothing more of them is to be undone.
  Node& done = *node;
  done.bytes = 0;
  done.cutBelow = false;
  done.wholeTo = kAllKnown;
  done.mostEntries = 0;
  done.bodyStarted = false;
  if (!done.split && done.body.capacity() <= std::string().capacity()) {
    spare_.push_back(std::move(node));
    return;
  }
  done.split = false;
  done.packBytes = 0;
  done.summarized = false;
  std::vector<std::uint64_t> room = done.entries.release();
  if (room.capacity() > 0 && room.capacity() <= kLargestSpareBitSet &&
      spareBits_.size() < kSpareBitSets)
    spareBits_.push_back(std::move(room));
  constexpr std::size_t kKeep = 256;
  done.pack.clear_keeping(16 << 10);
  done.packKeys.clear();
  if (done.packKeys.capacity() > kKeep) std::vector<std::string>().swap(done.packKeys);
  done.packSizes.clear();
  std::string().swap(done.body);
  spare_.push_back(std::move(node));
}

void FragmentTree::close(Node& closing) {
  Node* node = &closing;
  if (node->split) {
    flush_pack(*node);
    // Words set their entries in the deepest split prefix only; the shorter ones get them here.
    if (!open_.empty() && open_.back()->summarized) {
      Node& parent = *open_.back();
      parent.entries.add(node->entries);
      parent.wholeTo = std::min(parent.wholeTo, node->wholeTo);
    }
    write_summary(*node);
    return;
  }
  if (open_.empty() || node->file != nullptr) {
    write_leaf(*node);
    return;
  }
  // A leaf under a split prefix (the only kind of prefix open below one).
  pack_leaf(*open_.back(), node->key, chain_, 0, chain_.size());
  chain_.truncate(0);
}

void FragmentTree::add(const PostingRuns::Word& word) {
  const std::string_view text = word.text;
  while (open_.size() > 1 && !text.starts_with(open_.back()->key)) close_deepest();
  // The open prefixes are split but the deepest, the leaf that holds the words of the chain.
  // Below a split one the word opens its leaf: its prefix one character longer.
  {
    const Node& last = *open_.back();
    if (last.split && last.key.size() < text.size()) {
      const std::size_t keyLength =
          last.key.size() + utf8_first_length(text.substr(last.key.size()));
      open_node(text.substr(0, keyLength), last.depth + 1);
    }
  }
  const std::size_t bytes = record_bytes(text, word.gaps.size());
  for (const std::unique_ptr<Node>& node : open_) {
    node->bytes += bytes;
    node->cutBelow = node->cutBelow || !word.whole;
    node->mostEntries = std::max(node->mostEntries, word.count);
  }
  Node& leaf = *open_.back();
  if (!leaf.split && leaf.file == nullptr && leaf.bytes > limits_.leafBytes) {
    if (leaf.depth < limits_.maxDepth) {
      split_leaf(word);
    } else {  // the deepest prefixes are never split: their leaf is written as it grows
      make_growing_file(leaf);
    }
  }
  Node* deepestSplit = nullptr;
  for (const std::unique_ptr<Node>& node : open_) {
    if (node->summarized) deepestSplit = node.get();
  }
  if (deepestSplit != nullptr) {
    deepestSplit->entries.add_gaps(word.gaps);
    // A cut list's later entries are missing from the prefix's too: what it lists is all
    // there is only up to the word's last one.
    if (!word.whole) deepestSplit->wholeTo = std::min(deepestSplit->wholeTo, last_entry(word.gaps));
  }

  Node& deepest = *open_.back();
  if (deepest.split) return;  // the word is this prefix: its entries are in the summary
  const std::string_view kept = cut_gaps(word.gaps, limits_.listChars);
  if (deepest.file != nullptr) {
    append_records(deepest.body, chain_, 0, deepest.bodyStarted);
    chain_.truncate(0);
    append_record(deepest.body, {text, word.count, kept}, deepest.bodyStarted);
    if (deepest.body.size() >= (1 << 16)) {
      deepest.file->write(deepest.body);
      deepest.body.clear();
    }
    return;
  }
  chain_.add(text, word.count, kept, word.gaps.size(), word.whole);
}

void FragmentTree::close_below_root() {
  while (open_.size() > 1) close_deepest();
}

bool FragmentTree::root_split() const {
  return open_.front()->split;
}

void FragmentTree::split_root_for(std::uint64_t words) {
  // The root splits once its words take more than a leaf; it has no summary, and before its
  // first word nothing of it is to be handed on.
  if (!root_split() && open_.size() == 1 && chain_.empty() &&
      words * kLeastRecordBytes > limits_.leafBytes) {
    make_split(0, {});
  }
}

FragmentTree::Part FragmentTree::take_part() {
  writes_->finish();
  Part part;
  part.names = std::move(partNames_);
  part.name = partName_;
  part.files = nextId_;
  Node& root = *open_.front();
  part.packKeys = std::move(root.packKeys);
  part.packSizes = std::move(root.packSizes);
  part.pack = std::move(root.pack);
  return part;
}

void FragmentTree::take_in(Part part) {
  const std::int64_t first = nextId_;
  for (Part::Name& name : part.names) {
    name_in_trie(name.key, first + name.file, name.split);
  }
  // The part's files are whole: they take their numbers now, while later parts are made.
  for (std::int64_t k = 0; k < part.files; ++k) {
    const std::string from = folder_ + "/" + part.name + std::to_string(k) + ".part";
    if (!rename_path(from, file_path(first + k))) {
      fail_file(131, "cannot rename " + from + " ");
    }
  }
  nextId_ += part.files;
  // What the part left for the root goes into the root's pack as its leaves would have.
  Node& root = *open_.front();
  std::size_t at = 0;
  for (std::size_t k = 0; k < part.packKeys.size(); ++k) {
    pack_leaf(root, part.packKeys[k], part.pack, at, at + part.packSizes[k]);
    at += part.packSizes[k];
  }
}

void FragmentTree::finish() {
  while (!open_.empty()) close_deepest();
  writes_->finish();
  ScriptFile::write_whole(folder_ + "/trie.js", "ZS.t([" + trie_ + "]);\n");
}

}  // namespace zenta::search
