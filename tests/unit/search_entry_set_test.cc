#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "search/entry_set.h"
#include "search/posting_code.h"

namespace zenta::search {
namespace {

std::string gaps_of(const std::vector<std::uint32_t>& entries) {
  std::string gaps;
  std::int64_t previous = -1;
  for (const std::uint32_t entry : entries) {
    append_gap(gaps, static_cast<std::uint32_t>(entry - previous));
    previous = entry;
  }
  return gaps;
}

std::vector<std::uint32_t> entries_of(EntrySet& set) {
  std::vector<std::uint32_t> entries;
  set.for_each([&](std::uint32_t entry) {
    entries.push_back(entry);
    return true;
  });
  return entries;
}

// Lists of words (each ascending) added in turn, out of order and repeated across words: the
// set holds each entry once, in order, whether it stayed a list or became a bit set (a large
// book starts with a list; a small one with a bit set).
TEST(EntrySet, HoldsEachEntryOnceInOrderAsAListOrABitSet) {
  for (const std::uint32_t book : {10000u, 2000000u}) {
    for (const std::uint32_t step : {99991u, 997u, 41u, 3u}) {  // few entries up to many
      EntrySet set;
      set.reset(book);
      std::set<std::uint32_t> expected;
      for (std::uint32_t start = 0; start < 3; ++start) {
        std::vector<std::uint32_t> word;
        for (std::uint32_t e = start * 5; e < book; e += step) word.push_back(e);
        for (const std::uint32_t e : word) expected.insert(e);
        set.add_gaps(gaps_of(word));
      }
      EXPECT_EQ(entries_of(set), std::vector<std::uint32_t>(expected.begin(), expected.end()))
          << step;
      EXPECT_EQ(set.count(), expected.size()) << step;
    }
  }
}

// A set taken into another: list into list, list into bit set, bit set into list.
TEST(EntrySet, TakesInAnotherSetOfEitherKind) {
  const std::uint32_t book = 2000000;
  std::vector<std::uint32_t> sparse = {7, 700, book - 1}, dense;
  for (std::uint32_t e = 1; e < book; e += 2) dense.push_back(e);
  for (const bool denseInto : {false, true}) {
    for (const bool denseFrom : {false, true}) {
      EntrySet into, from;
      into.reset(book);
      from.reset(book);
      into.add_gaps(gaps_of(denseInto ? dense : std::vector<std::uint32_t>{2, 700}));
      from.add_gaps(gaps_of(denseFrom ? dense : sparse));
      std::set<std::uint32_t> expected;
      if (denseInto) {
        expected.insert(dense.begin(), dense.end());
      } else {
        expected = {2, 700};
      }
      for (const std::uint32_t e : denseFrom ? dense : sparse) expected.insert(e);
      into.add(from);
      EXPECT_EQ(entries_of(into), std::vector<std::uint32_t>(expected.begin(), expected.end()))
          << denseInto << denseFrom;
    }
  }
}

// A set made in the room another gave back holds none of that one's entries, whether it is a
// bit set of the same size, of another size, or (for a large book) starts as a list.
TEST(EntrySet, MadeInTheRoomOfAnotherHoldsOnlyItsOwnEntries) {
  for (const std::uint32_t book : {1000u, 3000u, 600000u}) {
    EntrySet first;
    first.reset(2000);
    first.add_gaps(gaps_of({0, 5, 63, 64, 1999}));
    std::vector<std::uint64_t> room = first.release();
    EXPECT_GT(room.capacity(), 0u);
    EXPECT_EQ(first.release().capacity(), 0u);  // given back once
    EntrySet second;
    second.reset(book, std::move(room));
    EXPECT_EQ(second.count(), 0u) << book;
    second.add_gaps(gaps_of({7, 999}));
    EXPECT_EQ(entries_of(second), (std::vector<std::uint32_t>{7, 999})) << book;
  }
}

// A bit set is also visited a byte at a time, and the codes of a byte's gaps give back its
// entries: the summaries of large prefixes are written that way.
TEST(EntrySet, BytesOfABitSetAndTheirGapsGiveItsEntries) {
  EntrySet set;
  set.reset(2000);
  const std::vector<std::uint32_t> entries{0, 7, 8, 63, 64, 100, 101, 102, 1000, 1999};
  set.add_gaps(gaps_of(entries));
  ASSERT_TRUE(set.dense());
  std::vector<std::uint32_t> seen;
  std::string code;
  std::int64_t previous = -1;
  set.for_each_byte([&](std::uint32_t first, unsigned bits) {
    for (unsigned bit = 0; bit < 8; ++bit) {
      if ((bits >> bit) & 1) seen.push_back(first + bit);
    }
    const ByteGaps& gaps = kByteGaps.of[bits];
    append_gap(code, static_cast<std::uint32_t>(first + gaps.first - previous));
    code.append(gaps.inner, gaps.innerCount);
    previous = first + gaps.last;
    return true;
  });
  EXPECT_EQ(seen, entries);
  EXPECT_EQ(code, gaps_of(entries));
  for (unsigned bits = 1; bits < 256; ++bits) {  // every byte's own codes
    std::vector<std::uint32_t> inByte;
    for (unsigned bit = 0; bit < 8; ++bit) {
      if ((bits >> bit) & 1) inByte.push_back(bit);
    }
    const ByteGaps& gaps = kByteGaps.of[bits];
    EXPECT_EQ(gaps.first, inByte.front());
    EXPECT_EQ(gaps.last, inByte.back());
    EXPECT_EQ(std::string(gaps.inner, gaps.innerCount), gaps_of(inByte).substr(1)) << bits;
  }
}

TEST(EntrySet, StopsWhereTheVisitSays) {
  EntrySet set;
  set.reset(100);
  set.add_gaps(gaps_of({1, 2, 3, 50}));
  std::vector<std::uint32_t> seen;
  set.for_each([&](std::uint32_t entry) {
    seen.push_back(entry);
    return entry < 2;
  });
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(set.count(), 4u);
}

}  // namespace
}  // namespace zenta::search
