/*
 * Pins down an ordering of names in which runs of digits compare by their value and other text
 * compares byte by byte with letter case folded. A table fixes the sign of the result for pairs in
 * both directions, and a second test ties equality to compare_nocase.
 */
#include "base/compare_natural.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"

namespace zenta {
namespace {

// Reduces a result to -1, 0 or 1, since the tests rely on its sign and not on its size.
int sign(int value) {
  return (value > 0) - (value < 0);
}

struct NaturalCase {
  const char* label;
  std::string first;
  std::string second;
  int expected;  // -1: first orders before second, 0: equal, 1: after
};

TEST(CompareNatural, NumbersCountByValueAndEverythingElseAsCompareNocase) {
  // Names that tie by value fall back to compare_nocase on the whole strings: "007" against "7"
  // ties at 7, then '0' sorts before '7', giving -1. Numbers too long for 64 bits must not wrap,
  // so the longer run wins once leading zeros are skipped.
  const NaturalCase cases[] = {
      {"one digit before two", "7.", "12.", -1},
      {"library numbers", "51", "101", -1},
      {"numbers inside a name", "Volumes 51 to 100", "Volumes 101 to 150", -1},
      {"the text after equal numbers decides", "12. Editors", "12. Apps", 1},
      {"a longer run is a larger number", "Disk 100", "Disk 99", 1},
      {"leading zeros do not count", "007 Spy", "7 Up", -1},
      {"equal by value: whole names as compare_nocase", "007", "7", -1},
      {"equal by value, zeros on the other side", "7", "07", 1},
      {"equal by value in the middle, then text", "a007x", "a7y", -1},
      {"all zeros equal zero; as a whole the shorter first", "000", "0", 1},
      {"zero before one", "0", "1", -1},
      {"letter case of a-z folded", "games 2", "GAMES 10", -1},
      {"names equal but for case", "Games 10", "GAMES 10", 0},
      {"digit against a letter compares bytes", "1abc", "abc", -1},
      {"digit against a blank compares bytes", "a 1", "a1", -1},
      {"digits against '/' and ':'", "a/", "a0", -1},
      {"colon after digits", "a:", "a9", 1},
      {"the end before more text", "File", "File 1", -1},
      {"bytes 0x80 and above before the end", "AB\xC4", "AB", -1},
      {"bytes 0x80 and above before digits",
       "\x8E"
       "1",
       "1", -1},
      {"beyond 64 bits, by length", "n 18446744073709551616", "n 99999999999999999999999", -1},
      {"beyond 64 bits, digit by digit", "n 123456789012345678901234567890",
       "n 123456789012345678901234567891", -1},
      {"beyond 64 bits with leading zeros", "n 000123456789012345678901234567890",
       "n 123456789012345678901234567890", -1},
      {"empty names", "", "", 0},
      {"empty before a number", "", "0", -1},
  };
  for (const NaturalCase& c : cases) {
    EXPECT_EQ(sign(compare_natural(c.first, c.second)), c.expected) << c.label;
    // Swapping the arguments must flip the sign; a sort needs this to give a consistent order.
    EXPECT_EQ(sign(compare_natural(c.second, c.first)), -c.expected) << c.label << " (swapped)";
  }
}

TEST(CompareNatural, EqualExactlyWhereCompareNocaseIsEqual) {
  const std::string names[] = {"7", "07", "007", "7.", "12.", "a7", "A7", "a07",
                               "A", "a",  "",    "7a", "7A",  "10", "9",  "\xE4"};
  for (const std::string& a : names) {
    for (const std::string& b : names) {
      // "7", "07" and "007" have the same value yet must not compare equal, while "a7" and "A7"
      // must.
      EXPECT_EQ(compare_natural(a, b) == 0, compare_nocase(a, b) == 0) << a << " / " << b;
    }
  }
}

}  // namespace
}  // namespace zenta
