/*
 * Checks the order of areas and groups and the two text listings made from a scan. The first tests
 * compare single records in both directions. The later ones fill a ScanResult by hand, let
 * write_listings sort it in place, and then look at the records, both files and the console. The
 * area listing keeps the order of the file list, while the group listing shows the sorted order.
 */
#include "index/listings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::read_file;
using testing::ScratchDir;

AreaRecord record(const std::string& name, const std::string& group, std::int64_t offset = 0) {
  AreaRecord r;
  r.name = name;
  r.group = group;
  // The sorting tests give each record its own offset, so records with equal names can still be
  // told apart afterwards.
  r.headerOffset = offset;
  return r;
}

struct OrderCase {
  std::string first;
  std::string second;
  // Both directions are stated because two texts can be equal in order, in which case neither
  // comes before the other.
  bool firstBefore;
  bool secondBefore;
};

// The results fit letters folded to upper case and bytes compared as signed values. 'Z' is 0x5A
// and so comes before '_' at 0x5F; folded to lower case it would come after. 0xC4 counts as -60,
// below the 0 that ends a shorter text, so "AB\xC4" comes before "AB".
const OrderCase kOrderCases[] = {
    {"games", "GAMES", false, false},               // letter case of a-z is folded
    {"alpha", "Beta", true, false},
    {"Zebra", "_group undefined", true, false},     // '_' orders after every letter
    {"9 Files", "Apps", true, false},
    {"_group undefined", "`quoted", true, false},   // the grave accent orders after '_'
    {"_group undefined", "{braced}", true, false},
    {"\x8E" "rger", "Apps", true, false},           // bytes 0x80 and above before ASCII
    {"\xE4pfel", "\xC4PFEL", false, true},          // and are never folded
    {"AB\xC4", "AB", true, false},                  // before the end of the shorter text
    {"AB", "ABC", true, false},
};

TEST(GroupOrder, ComparesGroupsWithoutRegardToTheCaseOfAsciiLetters) {
  for (const OrderCase& c : kOrderCases) {
    // The names are equal, so only the groups can decide the result.
    const AreaRecord a = record("same", c.first);
    const AreaRecord b = record("same", c.second);
    EXPECT_EQ(group_orders_before(a, b), c.firstBefore) << c.first << " / " << c.second;
    EXPECT_EQ(group_orders_before(b, a), c.secondBefore) << c.second << " / " << c.first;
  }
}

TEST(NameOrder, ComparesNamesWithoutRegardToTheCaseOfAsciiLetters) {
  for (const OrderCase& c : kOrderCases) {
    // Here the groups are equal and the names decide, by the same table.
    const AreaRecord a = record(c.first, "same");
    const AreaRecord b = record(c.second, "same");
    EXPECT_EQ(name_orders_before(a, b), c.firstBefore) << c.first << " / " << c.second;
    EXPECT_EQ(name_orders_before(b, a), c.secondBefore) << c.second << " / " << c.first;
  }
}

class Listings : public ::testing::Test {
 protected:
  Listings() {
    scan_.fileListPath = dir_.write("files.lst", "list\n");
    // The listings take their paths from this base: files.are and files.txt in the scratch
    // directory.
    scan_.basePath = dir_.file("files");
  }

  ScratchDir dir_;
  CapturedConsole console_;
  ScanResult scan_;
};

TEST_F(Listings, GroupsDifferingInLetterCaseFormOneGroupCountedOnItsFirstRecord) {
  scan_.areas = {
      record("Beta", "Games", 10),       record("alpha", "GAMES", 20),
      record("Zip", "_group undefined", 30), record("Chess", "\x8EGruppe", 40),
      record("Arcade", "games", 50),
  };
  // Sorts scan_.areas itself, so the checks below read the new order from the same vector.
  write_listings(scan_);

  struct Expected {
    std::string name;
    std::string group;
    std::int64_t offset;
    std::uint32_t count;
  };
  // The three spellings of Games form one group. Its count of 3 stands on alpha, the first by
  // name, and the other two records carry 0, so a record with a count above 0 marks the start of a
  // group.
  const Expected expected[] = {
      {"Chess", "\x8EGruppe", 40, 1},
      {"alpha", "GAMES", 20, 3},
      {"Arcade", "games", 50, 0},
      {"Beta", "Games", 10, 0},
      {"Zip", "_group undefined", 30, 1},
  };
  ASSERT_EQ(scan_.areas.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(scan_.areas[i].name, expected[i].name) << i;
    EXPECT_EQ(scan_.areas[i].group, expected[i].group) << i;
    EXPECT_EQ(scan_.areas[i].headerOffset, expected[i].offset) << i;
    EXPECT_EQ(scan_.areas[i].groupAreaCount, expected[i].count) << i;
  }

  // The names stand here in the order of the file list, not in the sorted one.
  EXPECT_EQ(read_file(dir_.file("files.are")), "5 Areas found in " + scan_.fileListPath +
                                                   " \r\ncreated by ZENTA V1.0\r\n\r\n"
                                                   "  Beta\r\n  alpha\r\n  Zip\r\n  Chess\r\n  Arcade\r\n");
  // The group is shown as the record that comes first after the sort by name spells it.
  EXPECT_EQ(read_file(dir_.file("files.txt")), "Groups and Areas in " + scan_.fileListPath +
                                                   " \r\ncreated by ZENTA V1.0"
                                                   "\r\n\r\n   \x8EGruppe \r\n     Chess"
                                                   "\r\n\r\n   GAMES \r\n     alpha\r\n     Arcade\r\n     Beta"
                                                   "\r\n\r\n   _group undefined \r\n     Zip");
  EXPECT_EQ(console_.out(), "\n creating " + dir_.file("files.are") +
                                "\n sorting Groups\n sorting Areas in Groups"
                                "\n List of Groups and Areas written to " + dir_.file("files.txt"));
}

TEST_F(Listings, EqualNamesAndGroupsKeepTheOrderOfTheFileList) {
  // All five groups are equal and so are four of the names, so only a stable sort gives the
  // expected order: 10, 30, 40, 50 for the spellings of "files", then 20 for Other.
  scan_.areas = {
      record("files", "Misc", 10), record("Other", "misc", 20), record("FILES", "MISC", 30),
      record("Files", "misc", 40), record("files", "Misc", 50),
  };
  write_listings(scan_);
  std::vector<std::int64_t> offsets;
  for (const AreaRecord& area : scan_.areas) offsets.push_back(area.headerOffset);
  EXPECT_EQ(offsets, (std::vector<std::int64_t>{10, 30, 40, 50, 20}));
  // The whole list is one group, shown as "Misc" because the record at offset 10 comes first and
  // spells it so.
  EXPECT_EQ(scan_.areas[0].groupAreaCount, 5u);
  EXPECT_EQ(read_file(dir_.file("files.txt")), "Groups and Areas in " + scan_.fileListPath +
                                                   " \r\ncreated by ZENTA V1.0\r\n\r\n   Misc "
                                                   "\r\n     files\r\n     FILES\r\n     Files"
                                                   "\r\n     files\r\n     Other");
}

TEST_F(Listings, SingleAreaGivesOneGroupWithOneArea) {
  // The ampersand, colon and period reach both listings unchanged, as these are plain text without
  // markup.
  scan_.areas = {record("A&B: the .best", "_group undefined", 0)};
  write_listings(scan_);
  EXPECT_EQ(scan_.areas[0].groupAreaCount, 1u);
  EXPECT_EQ(read_file(dir_.file("files.are")), "1 Areas found in " + scan_.fileListPath +
                                                   " \r\ncreated by ZENTA V1.0\r\n\r\n  A&B: the .best\r\n");
  EXPECT_EQ(read_file(dir_.file("files.txt")), "Groups and Areas in " + scan_.fileListPath +
                                                   " \r\ncreated by ZENTA V1.0\r\n\r\n   _group undefined "
                                                   "\r\n     A&B: the .best");
}

}  // namespace
}  // namespace zenta
