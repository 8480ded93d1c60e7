#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "search/posting_runs.h"
#include "search/record_list.h"
#include "search/script_writes.h"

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
///   n<id>.js: ZS.f(["gaps", count] or null, ["word", "gaps", count, ...] or null);
///   (a prefix's "gaps" of many entries close together are a map instead, see write_map)
///   (a negative count -n: at least n, when a word under the prefix kept only its first
///   entries in the merge and the others are not known here; the prefix's "gaps" then end
///   with that word's last entry, since past it entries of the prefix may be missing)
///   trie.js:  ZS.t(["prefix", 2 * id + split, ...]), id -1 for a split prefix without file.
/// Memory stays bounded: only prefixes of the current word are open, the split ones with a
/// bit set of the entries and a pack of small leaves, and below them one leaf of at most
/// leafBytes of words.
///
/// Once the root is split, the words of each first character make a subtree that depends on
/// nothing before it but the file numbers: such a part can be made on its own (part()), beside
/// others, and taken in by the whole tree in order (take_in), which gives its files their
/// numbers and packs what it leaves for the root. The files are the same as if the whole tree
/// had had every word.
class FragmentTree {
 public:
  /// What a part made: its files under names of their own, its prefixes with the part's own
  /// file numbers, and its first character's words when they are a leaf for the root to pack.
  struct Part {
    struct Name {
      std::string key;
      std::int64_t file;
      bool split;
    };
    std::vector<Name> names;
    std::string name;  // its files' names: the name and the part's file number
    std::int64_t files = 0;
    std::vector<std::string> packKeys;
    std::vector<std::size_t> packSizes;  // records of each of packKeys
    RecordList pack;
  };

  /// `writes`: where the files are written (shared with other writers of the index, so that
  /// one set of threads writes them all); without it the tree has its own.
  FragmentTree(std::string folder, std::uint32_t entryCount, FragmentLimits limits = {},
               ScriptWrites* writes = nullptr);
  ~FragmentTree();

  /// A tree for the words of one first character under a split root; its files are named
  /// `partName` with their number in the part, until the whole tree takes them in.
  static std::unique_ptr<FragmentTree> part(std::string folder, std::uint32_t entryCount,
                                            FragmentLimits limits, std::string partName);

  /// Adds the next word (words come in byte order, each once).
  void add(const PostingRuns::Word& word);
  /// Closes every prefix but the root, as the next word of another first character would.
  void close_below_root();
  /// True once the root is split: from then on parts can be made.
  bool root_split() const;
  /// Splits the root before any word when `words` words are sure to make it split (each
  /// takes at least kLeastRecordBytes of it), so that every first character can be a part:
  /// the files are the same as when it splits on the way.
  void split_root_for(std::uint64_t words);
  static constexpr std::size_t kLeastRecordBytes = 17;
  /// Of a part, after close_below_root: what it made, with its files written.
  Part take_part();
  /// Takes in the next part of the whole tree (after close_below_root).
  void take_in(Part part);
  /// Closes every prefix and writes trie.js.
  void finish();

 private:
  struct Node;

  Node& open_node(std::string_view key, std::size_t depth);
  void close_deepest();
  void close(Node& node);
  void split_leaf(const PostingRuns::Word& word);
  void make_split(std::size_t level, std::string_view text);
  void make_growing_file(Node& node);
  void write_leaf(Node& node);
  void write_summary(Node& node);
  // Writes the entries of a large summary as a map when that is shorter; false when not.
  bool write_map(Node& node, std::uint32_t count, std::string& body);
  std::int64_t next_file(const std::string& key, bool split, std::string& path);
  void pack_leaf(Node& parent, std::string_view key, const RecordList& records, std::size_t begin,
                 std::size_t end);
  void flush_pack(Node& parent);

  std::string file_path(std::int64_t id) const;
  void name_in_trie(std::string_view key, std::int64_t file, bool split);

  std::string folder_;
  std::uint32_t entryCount_;
  FragmentLimits limits_;
  std::string partName_;  // of a part: its files' names, else empty
  std::vector<std::unique_ptr<Node>> open_;
  // The words of the leaf, the one open prefix that is not split (the deepest), in order.
  // Its longer prefixes are not opened: the words under them are those at the chain's end, and
  // they become leaves of their own only when the leaf splits.
  RecordList chain_;
  std::vector<std::unique_ptr<Node>> spare_;  // closed nodes, to be opened again
  // Room of a bit set of a closed prefix, for the one split next: prefixes split and close
  // for many words, and memory given back and asked for again each time costs the system's
  // time.
  std::vector<std::vector<std::uint64_t>> spareBits_;
  std::string trie_;                   // what trie.js lists, of the whole tree
  std::vector<Part::Name> partNames_;  // of a part
  std::int64_t nextId_ = 0;
  // The summary written last: a split prefix whose entries are just those of its longer
  // prefix's (a word and the prefixes that hold nothing else, "arch" to "archive") names its
  // file instead of writing the same list again.
  struct Summary {
    std::string key;
    std::int64_t file = -1;
    std::uint32_t count = 0;
    std::int64_t shownCount = 0;
    std::int64_t wholeTo = 0;
  };
  Summary lastSummary_;
  std::unique_ptr<ScriptWrites> ownWrites_;  // when none are given
  ScriptWrites* writes_;
};

}  // namespace zenta::search
