#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "search/posting_runs.h"

namespace zenta::search {

/// Sizes that shape the fragments.
struct FragmentLimits {
  /// A prefix whose words take more than this goes into fragments of its own longer prefixes.
  std::size_t leafBytes = 64 * 1024;
  /// The longest entry list a fragment stores, in characters of its code: a longer list keeps
  /// its first entries and the count of all.
  std::size_t listChars = 512 * 1024;
  /// Prefixes of this many characters are never split further.
  std::size_t maxDepth = 8;
};

/// Writes the word fragments of the index from the words in byte order, one fragment at a
/// time, as a tree of prefixes. A prefix whose words are small together is one leaf fragment
/// that lists them with their entries; a larger one is split by its next character, and its
/// own fragment holds the entries of all its words together (what a query of just that prefix
/// finds), the first ones when there are too many, with their count. Small leaves of one
/// split prefix share a file. `ZS.t([...])` in trie.js names the file of every prefix that
/// has one, so a query loads exactly one file per word:
///   n<id>.js: ZS.f(id, ["gaps", count] or null, ["word", "gaps", count, ...] or null);
///   (a negative count -n: at least n, when a word under the prefix kept only its first
///   entries in the merge and the others are not known here)
///   trie.js:  ZS.t(["prefix", 2 * id + split, ...]), id -1 for a split prefix without file.
/// Memory stays bounded: only the prefixes of the current word are open, each holding at most
/// leafBytes of words, and the split ones a bit set of the entries.
class FragmentTree {
 public:
  FragmentTree(std::string folder, std::uint32_t entryCount, FragmentLimits limits = {});
  ~FragmentTree();

  /// Adds the next word (words come in byte order, each once).
  void add(const PostingRuns::Word& word);
  /// Closes every prefix and writes trie.js.
  void finish();

 private:
  struct Record;
  struct Node;

  Node& open_node(std::string_view key, std::size_t depth);
  void close_deepest();
  void close(Node& node);
  void make_split(std::size_t level);
  void write_leaf(Node& node);
  void write_summary(Node& node);
  std::int64_t next_file(const std::string& key, bool split, std::string& path);
  void name_in_trie(const std::string& key, std::int64_t code);
  void pack_leaf(Node& parent, Node& leaf);
  void flush_pack(Node& parent);

  std::string folder_;
  std::uint32_t entryCount_;
  FragmentLimits limits_;
  std::vector<std::unique_ptr<Node>> open_;
  std::vector<std::unique_ptr<Node>> spare_;  // closed nodes, to be opened again
  std::string trie_;
  std::int64_t nextId_ = 0;
};

}  // namespace zenta::search
