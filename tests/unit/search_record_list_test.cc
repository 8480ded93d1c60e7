#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/record_list.h"

namespace zenta::search {
namespace {

std::vector<std::string> words_of(const RecordList& list) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const RecordList::Record record = list[i];
    words.push_back(std::string(record.word) + ":" + std::string(record.gaps) + ":" +
                    std::to_string(record.count));
  }
  return words;
}

// The prefix tree keeps the words of its open prefixes in one list: it copies ranges of it
// into packs, cuts it back and takes records out of its middle.
TEST(RecordList, RangesAreCopiedCutAndTakenOutWithTheirWordsAndLists) {
  RecordList chain;
  chain.add("arc", 1, "0");
  chain.add("arch", 2, "01");
  chain.add("archive", 3, "012");
  chain.add("area", 1, "5");
  RecordList pack;
  pack.add("a", 1, "9");
  pack.add_range(chain, 1, 3);
  EXPECT_EQ(words_of(pack), (std::vector<std::string>{"a:9:1", "arch:01:2", "archive:012:3"}));
  chain.erase(1, 3);
  EXPECT_EQ(words_of(chain), (std::vector<std::string>{"arc:0:1", "area:5:1"}));
  chain.add("argue", 4, "0123");
  chain.truncate(1);
  chain.add("art", 1, "7");
  EXPECT_EQ(words_of(chain), (std::vector<std::string>{"arc:0:1", "art:7:1"}));
  chain.erase(0, 0);
  chain.truncate(5);
  EXPECT_EQ(chain.size(), 2u);
}

}  // namespace
}  // namespace zenta::search
