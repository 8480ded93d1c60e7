#include "search/fragment_tree.h"

#include <algorithm>
#include <bit>

#include "search/posting_code.h"
#include "search/script_file.h"
#include "search/script_string.h"

namespace zenta::search {

/// A word as a leaf stores it: its list cut to the limit, and the count of all its entries.
struct FragmentTree::Record {
  std::string word;
  std::uint32_t count;
  std::string gaps;
};

/// An open prefix: the one of the current word with `depth` characters.
struct FragmentTree::Node {
  std::string key;
  std::size_t depth = 0;
  std::size_t bytes = 0;             // what all its words take
  std::vector<Record> pending;       // its words not yet in a file (while it is not split)
  bool split = false;                // its words go to fragments of longer prefixes
  std::vector<std::uint64_t> bits;   // entries of all its words, once split
  bool cutBelow = false;             // a word under it keeps only its first entries
  std::uint32_t mostEntries = 0;     // the most entries a word under it has
  std::unique_ptr<ScriptFile> file;  // a leaf too large to hold, written as its words come
  std::string body;                  // what that file still has to get
  bool bodyStarted = false;
  // Once split: leaves of its closed longer prefixes that share one file, small ones together.
  std::vector<Record> pack;
  std::vector<std::string> packKeys;
  std::size_t packBytes = 0;
};

namespace {

std::size_t record_bytes(std::string_view word, std::string_view gaps) {
  return word.size() + gaps.size() + 16;
}

// The number of bits set in `bits` (std::popcount is a library call without a CPU option).
std::uint32_t count_bits(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555ull;
  bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<std::uint32_t>((bits * 0x0101010101010101ull) >> 56);
}

void set_bits(std::vector<std::uint64_t>& bits, std::string_view gaps) {
  std::int64_t entry = -1;
  for (std::size_t at = 0; at < gaps.size();) {
    entry += read_gap(gaps, at);
    bits[static_cast<std::size_t>(entry) >> 6] |= std::uint64_t{1} << (entry & 63);
  }
}

void append_record(std::string& body, const std::string& word, std::uint32_t count,
                   std::string_view gaps, bool& started) {
  if (started) body += ',';
  started = true;
  append_script_string(body, word);
  body += ",\"";
  body += gaps;
  body += "\",";
  body += std::to_string(count);
}

// Length of the first character of `text`, which is well-formed UTF-8 (a folded word).
std::size_t first_char_length(std::string_view text) {
  std::size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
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

// Files still being written hold what they need (their texts own their words and bits).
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
  path = folder_ + "/n" + std::to_string(id) + ".js";
  name_in_trie(key, 2 * id + (split ? 1 : 0));
  return id;
}

void FragmentTree::name_in_trie(const std::string& key, std::int64_t code) {
  if (!trie_.empty()) trie_ += ',';
  append_script_string(trie_, key);
  trie_ += ',';
  trie_ += std::to_string(code);
}

void FragmentTree::pack_leaf(Node& parent, Node& leaf) {
  if (leaf.pending.empty()) return;
  parent.packKeys.push_back(leaf.key);
  for (Record& record : leaf.pending) {
    parent.packBytes += record_bytes(record.word, record.gaps);
    parent.pack.push_back(std::move(record));
  }
  leaf.pending.clear();
  if (parent.packBytes >= limits_.leafBytes) flush_pack(parent);
}

void FragmentTree::flush_pack(Node& parent) {
  if (parent.packKeys.empty()) return;
  const std::int64_t id = nextId_++;
  for (const std::string& key : parent.packKeys) name_in_trie(key, 2 * id);
  writes_->write(folder_ + "/n" + std::to_string(id) + ".js",
                 [id, pack = std::move(parent.pack)](std::string& body) {
                   body += "ZS.f(" + std::to_string(id) + ",null,[";
                   bool started = false;
                   for (const Record& record : pack) {
                     append_record(body, record.word, record.count, record.gaps, started);
                   }
                   body += "]);\n";
                 });
  parent.pack.clear();
  parent.packKeys.clear();
  parent.packBytes = 0;
}

void FragmentTree::write_leaf(Node& node) {
  if (node.file == nullptr && node.pending.empty()) return;
  if (node.file == nullptr) {
    std::string path;
    const std::int64_t id = next_file(node.key, false, path);
    node.file = std::make_unique<ScriptFile>(path);
    node.body = "ZS.f(" + std::to_string(id) + ",null,[";
  }
  for (const Record& record : node.pending) {
    append_record(node.body, record.word, record.count, record.gaps, node.bodyStarted);
  }
  node.pending.clear();
  node.body += "]);\n";
  node.file->write(node.body);
  node.file->close();
  node.file.reset();
  node.body.clear();
}

void FragmentTree::write_summary(Node& node) {
  if (node.key.empty()) {  // no query asks for everything: the root has no file of its own
    if (!trie_.empty()) trie_ += ',';
    trie_ += "\"\",-1";
    return;
  }
  std::string path;
  const std::int64_t id = next_file(node.key, true, path);
  std::string body = "ZS.f(" + std::to_string(id) + ",[\"";
  const std::size_t listStart = body.size();
  // The list is written in place: it stops once it has reached the limit, so it ends at most
  // one code past that.
  const std::size_t limit = limits_.listChars;
  body.resize(listStart + limit + kMaxGapCode);
  char* const begin = body.data() + listStart;
  char* out = begin;
  bool full = limit == 0;
  std::uint32_t count = 0;
  std::int64_t previous = -1;
  for (std::size_t word = 0; word < node.bits.size(); ++word) {
    std::uint64_t left = node.bits[word];
    if (left == 0) continue;
    count += count_bits(left);
    while (!full && left != 0) {
      const std::int64_t entry = static_cast<std::int64_t>(word * 64) + std::countr_zero(left);
      left &= left - 1;
      out = put_gap(out, static_cast<std::uint32_t>(entry - previous));
      previous = entry;
      full = static_cast<std::size_t>(out - begin) >= limit;
    }
  }
  body.resize(listStart + static_cast<std::size_t>(out - begin));
  // Where a word's list was cut, the bits lack its later entries: the count is then at least
  // that of the word, and written as its negative to say "at least".
  body += "\",";
  if (node.cutBelow) body += '-';
  body += std::to_string(node.cutBelow ? std::max(count, node.mostEntries) : count);
  body += "],null);\n";
  writes_->write_text(std::move(path), std::move(body));
}

void FragmentTree::make_split(std::size_t level) {
  Node& node = *open_[level];
  node.split = true;
  if (!node.key.empty()) {
    node.bits.assign((static_cast<std::size_t>(entryCount_) + 63) / 64, 0);
    // The words of its open longer prefixes are under it too (none of those is split yet).
    for (std::size_t deeper = level + 1; deeper < open_.size(); ++deeper) {
      for (const Record& record : open_[deeper]->pending) set_bits(node.bits, record.gaps);
    }
  }
  // What it holds so far belongs to prefixes one character longer, closed by now: each group
  // becomes a leaf. A word that is the prefix itself lives on in the entries of its summary.
  Node child;
  for (Record& record : node.pending) {
    if (!node.bits.empty()) set_bits(node.bits, record.gaps);
    if (record.word.size() == node.key.size()) continue;
    const std::string_view rest = std::string_view(record.word).substr(node.key.size());
    const std::size_t keyLength = node.key.size() + first_char_length(rest);
    if (record.word.compare(0, keyLength, child.key) != 0 || child.key.size() != keyLength) {
      pack_leaf(node, child);
      child.key = record.word.substr(0, keyLength);
    }
    child.pending.push_back(std::move(record));
  }
  pack_leaf(node, child);
  node.pending.clear();
}

void FragmentTree::close_deepest() {
  std::unique_ptr<Node> node = std::move(open_.back());
  open_.pop_back();
  close(*node);
  // Kept for the next prefix, without what a large one gathered.
  Node& done = *node;
  done.bytes = 0;
  done.split = false;
  done.cutBelow = false;
  done.mostEntries = 0;
  done.bodyStarted = false;
  done.packBytes = 0;
  std::vector<std::uint64_t>().swap(done.bits);
  constexpr std::size_t kKeep = 256;
  done.pending.clear();
  if (done.pending.capacity() > kKeep) std::vector<Record>().swap(done.pending);
  done.pack.clear();
  if (done.pack.capacity() > kKeep) std::vector<Record>().swap(done.pack);
  done.packKeys.clear();
  if (done.packKeys.capacity() > kKeep) std::vector<std::string>().swap(done.packKeys);
  std::string().swap(done.body);
  spare_.push_back(std::move(node));
}

void FragmentTree::close(Node& closing) {
  Node* node = &closing;
  if (node->split) {
    flush_pack(*node);
    // Words set their entries in the deepest split prefix only; the shorter ones get them here.
    if (!open_.empty() && !open_.back()->bits.empty()) {
      std::vector<std::uint64_t>& into = open_.back()->bits;
      for (std::size_t i = 0; i < into.size(); ++i) into[i] |= node->bits[i];
    }
    write_summary(*node);
    return;
  }
  if (open_.empty() || node->file != nullptr) {
    write_leaf(*node);
    return;
  }
  if (open_.back()->split) {
    pack_leaf(*open_.back(), *node);
    return;
  }
  Node& parent = *open_.back();
  for (Record& record : node->pending) parent.pending.push_back(std::move(record));
}

void FragmentTree::add(const PostingRuns::Word& word) {
  const std::string_view text = word.text;
  while (open_.size() > 1 && text.compare(0, open_.back()->key.size(), open_.back()->key) != 0) {
    close_deepest();
  }
  // Open the prefixes of this word below the deepest one still open.
  while (open_.back()->depth < limits_.maxDepth && open_.back()->key.size() < text.size()) {
    const Node& last = *open_.back();
    const std::size_t keyLength = last.key.size() + first_char_length(text.substr(last.key.size()));
    open_node(text.substr(0, keyLength), last.depth + 1);
  }

  const std::size_t bytes = record_bytes(text, word.gaps);
  Node* deepestSplit = nullptr;
  for (std::size_t level = 0; level < open_.size(); ++level) {
    Node* node = open_[level].get();
    node->bytes += bytes;
    node->cutBelow = node->cutBelow || !word.whole;
    node->mostEntries = std::max(node->mostEntries, word.count);
    if (!node->split && node->file == nullptr && node->bytes > limits_.leafBytes) {
      if (node->depth < limits_.maxDepth) {
        make_split(level);
      } else {  // the deepest prefixes are never split: their leaf is written as it grows
        std::string path;
        const std::int64_t id = next_file(node->key, false, path);
        node->file = std::make_unique<ScriptFile>(path);
        node->body = "ZS.f(" + std::to_string(id) + ",null,[";
      }
    }
    if (!node->bits.empty()) deepestSplit = node;
  }
  if (deepestSplit != nullptr) set_bits(deepestSplit->bits, word.gaps);

  Node& deepest = *open_.back();
  if (deepest.split) return;  // the word is this prefix: its entries are in the summary
  const std::string_view kept = cut_gaps(word.gaps, limits_.listChars);
  if (deepest.file != nullptr) {
    for (const Record& record : deepest.pending) {
      append_record(deepest.body, record.word, record.count, record.gaps, deepest.bodyStarted);
    }
    deepest.pending.clear();
    append_record(deepest.body, std::string(text), word.count, kept, deepest.bodyStarted);
    if (deepest.body.size() >= (1 << 16)) {
      deepest.file->write(deepest.body);
      deepest.body.clear();
    }
    return;
  }
  deepest.pending.push_back(Record{std::string(text), word.count, std::string(kept)});
}

void FragmentTree::finish() {
  while (!open_.empty()) close_deepest();
  writes_->finish();
  ScriptFile::write_whole(folder_ + "/trie.js", "ZS.t([" + trie_ + "]);\n");
}

}  // namespace zenta::search
