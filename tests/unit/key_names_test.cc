/*
 * Pins down how close an unknown key is to the known ones and how a text is shown in quotes, each
 * by a table or a few direct comparisons.
 */
#include "check/key_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/report.h"

namespace zenta {
namespace {

TEST(LetterDistance, CountsInsertionsDeletionsChangesAndSwaps) {
  // HAEDR to HEADER costs 2: one swap gives HEADR, one insertion gives HEADER.
  struct Case {
    const char* a;
    const char* b;
    std::size_t distance;
  };
  const Case cases[] = {
      {"NAMELINE", "NAMELINE", 0},
      {"NAMELIN", "NAMELINE", 1},
      {"NAMELIN", "NAMELEN", 1},
      {"NMAELINE", "NAMELINE", 1},  // two neighbours swapped count as one
      {"HEADR", "HEADER", 1},
      {"HAEDR", "HEADER", 2},
      {"TRAILOR", "TRAILER", 1},
      {"", "ORDER", 5},
      {"FILELINE", "FILESLINE", 1},
      {"COLOR", "ORDER", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(letter_distance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    // The distance must not depend on which text comes first, so each pair is measured both ways.
    EXPECT_EQ(letter_distance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

TEST(KeysNear, NamesEveryKeyWithinTwoLettersNearestFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  // Both keys of the first case are one letter from NAMELIN, so it also fixes the order of a tie,
  // which is not alphabetical.
  const Case cases[] = {
      {"NAMELIN", {"NAMELINE", "NAMELEN"}},
      {"NAMELINES", {"NAMELINE"}},  // NAMELEN is 3 away
      {"NAMELINE", {"NAMELEN"}},    // the key itself is never among them
      {"TABSIZ", {"TABSIZE"}},
      {"CHARSETS", {"CHARSET"}},
      {"ORDR", {"ORDER"}},
      {"GROUP", {"GROUPS"}},
      {"DESCRIPTIONCOL", {}},
      {"COLOR", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(keys_near(c.name), c.keys) << c.name;
}

TEST(Quoted, ShowsControlBytesAsEscapesAndKeepsTheRest) {
  EXPECT_EQ(in_quotes("Area: Games"), "\"Area: Games\"");
  EXPECT_EQ(in_quotes("a\tb"), "\"a\\tb\"");
  EXPECT_EQ(in_quotes(std::string("\x01\x1b\x7f", 3)), "\"\\x01\\x1B\\x7F\"");
  EXPECT_EQ(in_quotes("\\cpm\\\"x\""), "\"\\cpm\\\"x\"\"");
  EXPECT_EQ(in_quotes("\x8e\xe4"), "\"\x8e\xe4\"");
}

}  // namespace
}  // namespace zenta
