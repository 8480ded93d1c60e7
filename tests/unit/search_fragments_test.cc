#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "search/fragment_tree.h"
#include "search/posting_code.h"
#include "search/posting_runs.h"

namespace zenta::search {
namespace {

std::string temp_folder() {
  char pattern[] = "/tmp/zenta-search-XXXXXX";
  const char* made = mkdtemp(pattern);
  EXPECT_NE(made, nullptr);
  return made;
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> files_in(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  while (dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

void remove_folder(const std::string& folder) {
  for (const std::string& name : files_in(folder)) std::remove((folder + "/" + name).c_str());
  rmdir(folder.c_str());
}

std::vector<std::uint32_t> decode(std::string_view gaps) {
  std::vector<std::uint32_t> entries;
  std::int64_t entry = -1;
  for (std::size_t at = 0; at < gaps.size();) {
    entry += read_gap(gaps, at);
    entries.push_back(static_cast<std::uint32_t>(entry));
  }
  return entries;
}

// Every word of every entry, gathered in a budget so small that it spills again and again
// (more runs than are merged at once), comes back whole and in order, and no spill file stays.
TEST(SearchPostingRuns, SpillsInBoundedMemoryAndMergesToTheWholeLists) {
  const std::string folder = temp_folder();
  std::map<std::string, std::vector<std::uint32_t>> expected;
  PostingRuns runs(folder + "/spill-", 200);
  for (std::uint32_t entry = 0; entry < 3000; ++entry) {
    const std::string words[] = {"common", "w" + std::to_string(entry % 7),
                                 "e" + std::to_string(entry), "common"};
    for (const std::string& word : words) {
      runs.add(word, entry);
      auto& list = expected[word];
      if (list.empty() || list.back() != entry) list.push_back(entry);
    }
  }
  EXPECT_GT(runs.runCount(), 100u);
  std::map<std::string, std::vector<std::uint32_t>> merged;
  std::string previous;
  runs.merge([&](const PostingRuns::Word& word) {
    EXPECT_LT(previous, std::string(word.text));
    previous = word.text;
    const auto entries = decode(word.gaps);
    EXPECT_EQ(entries.size(), word.count);
    merged[std::string(word.text)] = entries;
  });
  EXPECT_EQ(merged, expected);
  EXPECT_TRUE(files_in(folder).empty());
  remove_folder(folder);
}

// A list longer than the cap keeps its first entries and the count of all, in one run after
// another and where two gatherers took turns in the entries.
TEST(SearchPostingRuns, ListsPastTheCapKeepTheirFirstEntriesAndCountThemAll) {
  const std::string folder = temp_folder();
  PostingRuns alone(folder + "/a-", 100, 6);
  PostingRuns even(folder + "/e-", 100, 6);
  PostingRuns odd(folder + "/o-", 100, 6);
  for (std::uint32_t entry = 0; entry < 100; ++entry) {
    alone.add("w", entry);
    alone.add("x" + std::to_string(entry), entry);  // fills the budget: many runs
    (entry % 2 == 0 ? even : odd).add("w", entry);
    (entry % 2 == 0 ? even : odd).add("x" + std::to_string(entry), entry);
  }
  for (auto* runs : {&alone, &even}) {
    std::vector<PostingRuns*> all{runs};
    if (runs == &even) all.push_back(&odd);
    bool seen = false;
    PostingRuns::merge_all(all, [&](const PostingRuns::Word& word) {
      if (word.text != "w") return;
      seen = true;
      EXPECT_EQ(word.count, 100u);
      EXPECT_FALSE(word.whole);
      EXPECT_EQ(decode(word.gaps), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    });
    EXPECT_TRUE(seen);
  }
  EXPECT_TRUE(files_in(folder).empty());
  remove_folder(folder);
}

// Words that share their first eight bytes, or differ only past them or in length, are kept
// apart and come out in the order of their bytes.
TEST(SearchPostingRuns, WordsAlikeInTheirFirstBytesStayApartInByteOrder) {
  const std::string folder = temp_folder();
  const std::string words[] = {"abcdefghj", "b",        std::string("ab\0", 3),
                               "abcdefgh",  "\xC3\xBC", "abcdefghi",
                               "ab",        "abcdefgi", "abcdefghij"};
  PostingRuns runs(folder + "/spill-", 1 << 20);
  for (std::uint32_t entry = 0; entry < 2; ++entry) {
    for (const std::string& word : words) runs.add(word, entry);
  }
  std::vector<std::string> order;
  runs.merge([&](const PostingRuns::Word& word) {
    order.emplace_back(word.text);
    EXPECT_EQ(decode(word.gaps), (std::vector<std::uint32_t>{0, 1})) << word.text;
  });
  const std::vector<std::string> expected = {"ab",         std::string("ab\0", 3),
                                             "abcdefgh",   "abcdefghi",
                                             "abcdefghij", "abcdefghj",
                                             "abcdefgi",   "b",
                                             "\xC3\xBC"};
  EXPECT_EQ(order, expected);
  remove_folder(folder);
}

struct GivenWord {
  std::string text;
  std::vector<std::uint32_t> entries;
  std::uint32_t count = 0;  // all its entries, when more than `entries` (a cut list)
};

void add_words(FragmentTree& tree, const std::vector<GivenWord>& words) {
  for (const GivenWord& word : words) {
    std::string gaps;
    std::int64_t previous = -1;
    for (std::uint32_t entry : word.entries) {
      append_gap(gaps, static_cast<std::uint32_t>(entry - previous));
      previous = entry;
    }
    const auto kept = static_cast<std::uint32_t>(word.entries.size());
    tree.add({word.text, word.count > kept ? word.count : kept, gaps, word.count <= kept});
  }
  tree.finish();
}

// Records take their word, their code and 16 bytes: "ab" 20, "abc" 20, "abd" 20, "b" 18. With
// 45 bytes a leaf, "abd" splits "", "a" and "ab"; "ab" keeps all four entries of its words,
// cut to 3 characters, and "a", whose words are all under "ab", names the same file; the
// leaves "abc" and "abd" share a file, "b" has one; the word "ab" itself is found through its
// prefix's entries.
TEST(SearchFragments, LargePrefixesSplitAndKeepTheFirstEntriesOfAllTheirWords) {
  const std::string folder = temp_folder();
  FragmentTree tree(folder, 4, {45, 3, 8});
  add_words(tree, {{"ab", {0, 1}}, {"abc", {2}}, {"abd", {3}}, {"b", {0}}});
  EXPECT_EQ(files_in(folder), (std::vector<std::string>{"n0.js", "n1.js", "n2.js", "trie.js"}));
  EXPECT_EQ(read(folder + "/n0.js"), "ZS.f(null,[\"abc\",\"2\",1,\"abd\",\"3\",1]);\n");
  EXPECT_EQ(read(folder + "/n1.js"), "ZS.f([\"000\",4],null);\n");
  EXPECT_EQ(read(folder + "/n2.js"), "ZS.f(null,[\"b\",\"0\",1]);\n");
  EXPECT_EQ(read(folder + "/trie.js"),
            "ZS.t([\"abc\",0,\"abd\",0,\"ab\",3,\"a\",3,\"b\",4,\"\",-1]);\n");
  remove_folder(folder);
}

// The same words with the list of "ab" cut by the merge: what the prefixes learn of a word
// while it waits in a leaf for its longer prefixes to be opened ("ab" is opened only when "a"
// splits) still makes their counts "at least" that of the word, and their entries end with
// its last one.
TEST(SearchFragments, CutListOfAWordThatWaitedInALeafMakesItsPrefixesCountAtLeast) {
  const std::string folder = temp_folder();
  FragmentTree tree(folder, 4, {45, 3, 8});
  add_words(tree, {{"ab", {0, 1}, 9}, {"abc", {2}}, {"abd", {3}}, {"b", {0}}});
  EXPECT_EQ(read(folder + "/n0.js"), "ZS.f(null,[\"abc\",\"2\",1,\"abd\",\"3\",1]);\n");
  EXPECT_EQ(read(folder + "/n1.js"), "ZS.f([\"00\",-9],null);\n");
  EXPECT_EQ(read(folder + "/trie.js"),
            "ZS.t([\"abc\",0,\"abd\",0,\"ab\",3,\"a\",3,\"b\",4,\"\",-1]);\n");
  remove_folder(folder);
}

// A prefix shares its longer prefix's file only when the entries are the same: "a" that of
// "ab", "b" that of "bc", but "bc" holds one entry more than "bcd" (that of the word "bc").
TEST(SearchFragments, PrefixWithTheEntriesOfItsLongerPrefixNamesItsFile) {
  const std::string folder = temp_folder();
  FragmentTree tree(folder, 4, {15, 100, 8});
  add_words(tree, {{"ab", {0, 1}}, {"bc", {2}}, {"bcd", {3}}});
  EXPECT_EQ(files_in(folder), (std::vector<std::string>{"n0.js", "n1.js", "n2.js", "trie.js"}));
  EXPECT_EQ(read(folder + "/n0.js"), "ZS.f([\"00\",2],null);\n");  // "ab" and "a"
  EXPECT_EQ(read(folder + "/n1.js"), "ZS.f([\"3\",1],null);\n");   // "bcd"
  EXPECT_EQ(read(folder + "/n2.js"), "ZS.f([\"20\",2],null);\n");  // "bc" and "b"
  EXPECT_EQ(read(folder + "/trie.js"),
            "ZS.t([\"ab\",1,\"a\",1,\"bcd\",3,\"bc\",5,\"b\",5,\"\",-1]);\n");
  remove_folder(folder);
}

// At the deepest prefix a leaf is never split; it is written out as it grows.
TEST(SearchFragments, DeepestPrefixIsOneLeafHoweverLarge) {
  const std::string folder = temp_folder();
  FragmentTree tree(folder, 3, {30, 100, 1});
  add_words(tree, {{"xa", {0}}, {"xb", {1}}, {"xc", {2}}});
  EXPECT_EQ(read(folder + "/n0.js"),
            "ZS.f(null,[\"xa\",\"0\",1,\"xb\",\"1\",1,\"xc\",\"2\",1]);\n");
  EXPECT_EQ(read(folder + "/trie.js"), "ZS.t([\"x\",0,\"\",-1]);\n");
  remove_folder(folder);
}

// Where the merge cut a word's list, the entries of its prefixes are not all known: their
// count says "at least" (negative), and is at least the word's. With 15 bytes a leaf, "ab"
// (20 bytes) splits "", "a" and "ab" ("a" names the file of "ab"), and "b" (17) splits "b".
TEST(SearchFragments, PrefixOfACutListCountsAtLeastItsEntries) {
  const std::string folder = temp_folder();
  FragmentTree tree(folder, 9, {15, 100, 8});
  add_words(tree, {{"ab", {0, 1}, 9}, {"b", {4}}});
  EXPECT_EQ(read(folder + "/n0.js"), "ZS.f([\"00\",-9],null);\n");  // "ab" and "a"
  EXPECT_EQ(read(folder + "/n1.js"), "ZS.f([\"4\",1],null);\n");    // "b", whole
  EXPECT_EQ(read(folder + "/trie.js"), "ZS.t([\"ab\",1,\"a\",1,\"b\",3,\"\",-1]);\n");
  remove_folder(folder);
}

// The text of the file that trie.js names for `prefix` (2 * id + split), empty when none.
std::string file_of_prefix(const std::string& folder, const std::string& prefix) {
  const std::string trie = read(folder + "/trie.js");
  const std::string key = "\"" + prefix + "\",";
  const std::size_t named = trie.find(key);
  if (named == std::string::npos) {
    ADD_FAILURE() << "no " << prefix << " in " << trie;
    return "";
  }
  return read(folder + "/n" + std::to_string(std::stoul(trie.substr(named + key.size())) / 2) +
              ".js");
}

// A prefix of many entries close together has them as a map of the book's entries: "~", then
// six entries a character, bit i of the k-th for entry 6k + i (here every third entry of 0
// to 1499: bits 0 and 3, "9", in each character); cut to the limit, its first characters.
// Fewer entries, or entries far apart, keep their gaps.
TEST(SearchFragments, DenseSummaryIsAMapOfTheEntries) {
  std::vector<std::uint32_t> thirds, sparse;
  for (std::uint32_t entry = 0; entry < 1500; entry += 3) thirds.push_back(entry);
  for (std::uint32_t entry = 0; entry < 300 * 7; entry += 7) sparse.push_back(entry);
  const struct {
    std::vector<std::uint32_t> entries;
    std::size_t limit;
    std::string summary;
  } cases[] = {
      {thirds, 1000, "~" + std::string(250, '9')},
      {thirds, 40, "~" + std::string(40, '9')},
      {std::vector<std::uint32_t>(thirds.begin(), thirds.begin() + 255), 1000,
       "0" + std::string(254, '2')},                // too few for a map
      {sparse, 1000, "0" + std::string(299, '6')},  // a map would be longer
  };
  for (const auto& c : cases) {
    const std::string folder = temp_folder();
    {
      FragmentTree tree(folder, 3000, {30, c.limit, 8});
      std::vector<std::uint32_t> odd, even;
      for (std::size_t k = 0; k < c.entries.size(); ++k) {
        (k % 2 == 0 ? even : odd).push_back(c.entries[k]);
      }
      add_words(tree, {{"ab", even}, {"ac", odd}});
      tree.finish();
    }
    const std::string text = file_of_prefix(folder, "a");
    ASSERT_EQ(text.rfind("ZS.f([\"", 0), 0u) << text;
    const std::string summary = text.substr(7, text.find('"', 7) - 7);
    EXPECT_EQ(summary, c.summary) << c.limit;
    remove_folder(folder);
  }
}

// A reader takes a prefix's entries as all there are up to the last one it holds. Where a word
// under it kept only its first entries, its later ones are missing from those of the prefix
// too: the entries stop at its last one, in a map (bits of the last character past it
// cleared) and in gaps alike, though the other words go on. "ab" holds every sixth entry up
// to 594 of more, "ac" every sixth from 3 to 1497: the map's characters hold bits 0 and 3,
// "9", and its last one only bit 0, "1". Sparse entries: "ab" every 14th up to 126.
TEST(SearchFragments, PrefixEntriesEndWithTheLastOneOfACutWord) {
  const auto every = [](std::uint32_t from, std::uint32_t step, std::uint32_t to) {
    std::vector<std::uint32_t> entries;
    for (std::uint32_t entry = from; entry <= to; entry += step) entries.push_back(entry);
    return entries;
  };
  const struct {
    std::vector<GivenWord> words;
    std::string summary;
  } cases[] = {
      {{{"ab", every(0, 6, 594), 9999}, {"ac", every(3, 6, 1497)}},
       "~" + std::string(99, '9') + "1\",-9999"},
      {{{"ab", every(0, 14, 126), 9999}, {"ac", every(7, 14, 2093)}},
       "0" + std::string(18, '6') + "\",-9999"},
      {{{"ab", {}, 9999}, {"ac", every(3, 6, 1497)}}, "\",-9999"},
  };
  for (const auto& c : cases) {
    const std::string folder = temp_folder();
    {
      FragmentTree tree(folder, 3000, {30, 1000, 8});
      add_words(tree, c.words);
    }
    EXPECT_EQ(file_of_prefix(folder, "a"), "ZS.f([\"" + c.summary + "],null);\n");
    remove_folder(folder);
  }
}

TEST(SearchFragments, SmallIndexIsOneLeafAndAnEmptyOneHasNone) {
  const std::string folder = temp_folder();
  {
    FragmentTree tree(folder, 2);
    add_words(tree, {{"m\xC3\xBCller", {0, 1}}});
  }
  EXPECT_EQ(read(folder + "/n0.js"), "ZS.f(null,[\"m\\u00FCller\",\"00\",2]);\n");
  EXPECT_EQ(read(folder + "/trie.js"), "ZS.t([\"\",0]);\n");
  remove_folder(folder);
  const std::string empty = temp_folder();
  {
    FragmentTree tree(empty, 0);
    add_words(tree, {});
  }
  EXPECT_EQ(files_in(empty), std::vector<std::string>{"trie.js"});
  EXPECT_EQ(read(empty + "/trie.js"), "ZS.t([]);\n");
  remove_folder(empty);
}

}  // namespace
}  // namespace zenta::search
