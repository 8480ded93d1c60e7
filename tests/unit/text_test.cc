/*
 * Checks the byte-level text helpers, mostly through tables of inputs and expected results:
 * cutting and skipping blanks, matching a marker, IPF escaping and comparing without case. Helpers
 * that change a string in place get a copy of the row's text, so that the row can still be
 * compared with it or named in a message. Where a test asks whether ipf_escape ends the run, the
 * call goes through exit_code_of, which gives the error number, or nothing if the call returns.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <string>

#include "ends_run.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::exit_code_of;

struct StripCase {
  const char* label;
  std::string text;
  std::string expected;
};

// Where a line has text, the cut comes after its last text byte; a line of blanks and control
// bytes alone is cut at its first control byte. So " \t \n" keeps the one blank before the tab,
// while two blanks without a control byte stay whole. 0x7F and 0xE4 count as text.
TEST(StripTrailing, CutsLineEndsAndTrailingBlanksByTheByteRule) {
  // One literal is split after \x01 because the letters a, b and c behind it would be read as more
  // hex digits.
  const StripCase cases[] = {
      {"blanks and CR LF after text", "abc  \r\n", "abc"},
      {"tab at the end", "abc\t", "abc"},
      {"tab inside stays", "a\tb\t", "a\tb"},
      {"three blanks before a line end stay", "   \r\n", "   "},
      {"tab then two blanks", "\t  ", ""},
      {"empty", "", ""},
      {"blanks alone, no control byte", "  ", "  "},
      {"blank, tab, blank, LF ends at the tab", " \t \n", " "},
      {"trailing 0x7F stays", "abc\x7F", "abc\x7F"},
      {"trailing 0xE4 stays", "abc\xE4", "abc\xE4"},
      {"0xE4 ends the scan before blanks", "abc\xE4  \r\n", "abc\xE4"},
      {"control bytes mixed with blanks", "ab \x01 \x1F", "ab"},
      {"leading control byte before text stays", "\x01" "abc\n", "\x01" "abc"},
      {"single byte", "x", "x"},
  };
  for (const StripCase& c : cases) {
    std::string text = c.text;
    strip_trailing(text);
    EXPECT_EQ(text, c.expected) << c.label;
    // stripped_length gets the uncut text and must come to the same length as the cut made in
    // place.
    EXPECT_EQ(stripped_length(c.text), c.expected.size()) << c.label;
  }
}

struct SkipCase {
  std::string text;
  std::size_t from;
  std::size_t expected;
};

// The result is a position in the whole text, not a count of bytes passed: from 2 in "ab  cd" it
// is 4. Bytes 0x80 and 0xA0 must stop the scan even where char is signed and they compare below a
// blank.
TEST(SkipBlanks, PassesTabsBlanksAndControlBytesOnly) {
  const SkipCase cases[] = {
      {"\t \tabc", 0, 3},
      {"  \xA0x", 0, 2},     // a no-break blank is an ordinary byte
      {"\x80", 0, 0},
      {"   ", 0, 3},         // stops at the end of the text
      {"\r\n", 0, 2},
      {"\x1F\x01z", 0, 2},
      {"ab  cd", 2, 4},
      {"", 0, 0},
  };
  for (const SkipCase& c : cases) {
    EXPECT_EQ(skip_blanks(c.text, c.from), c.expected) << '"' << c.text << "\" from " << c.from;
  }
}

struct PrefixCase {
  std::string text;
  std::string marker;
  bool expected;
};

TEST(StartsWith, MatchesTheWholeMarkerByteForByte) {
  const PrefixCase cases[] = {
      {"HEADER = ", "HEADER = ", true},
      {"HEADER = ====", "HEADER = ", true},
      {"HEADER =", "HEADER = ", false},  // shorter than the marker
      {"HEADER =x", "HEADER = ", false},
      {"header = ====", "HEADER = ", false},
      {" HEADER = ====", "HEADER = ", false},
      {"anything", "", true},
      {"", "", true},
      {"", "H", false},
  };
  for (const PrefixCase& c : cases) {
    EXPECT_EQ(starts_with(c.text, c.marker), c.expected) << '"' << c.text << "\" / \"" << c.marker << '"';
  }
}

// Text that already looks escaped is escaped again: the & of "&amp." becomes "&amp." and its
// period "&per.", which gives "&amp.amp&per.".
TEST(IpfEscape, ReplacesAmpersandColonAndPeriod) {
  const std::pair<std::string, std::string> cases[] = {
      {"a.b", "a&per.b"},
      {"R&D: new", "R&amp.D&colon. new"},
      {"...", "&per.&per.&per."},
      {"&amp.", "&amp.amp&per."},
      {"\xE4\xFF plain", "\xE4\xFF plain"},
  };
  for (const auto& [text, expected] : cases) {
    std::string escaped = text;
    ipf_escape(escaped, 257);
    EXPECT_EQ(escaped, expected);
  }
}

// Even a length of 0 reaches a limit of 0, so empty text has to be exempt from the length rule.
TEST(IpfEscape, EmptyTextIsLeftAloneWhateverTheLimit) {
  std::string text;
  EXPECT_EQ(exit_code_of([&] { ipf_escape(text, 0); }), std::nullopt);
  EXPECT_EQ(text, "");
}

// An entry without a description hands over a view without data; the sanitizer build
// catches a copy from its null pointer.
TEST(EscapeTo, ViewWithoutDataWritesNothing) {
  char out[2] = {'x', 'y'};
  EXPECT_EQ(escape_to(std::string_view(), out), 0u);
  EXPECT_EQ(std::string(out, 2), "xy");
}

TEST(IpfEscape, EscapedFormOneShorterThanTheLimitPasses) {
  std::string text = std::string(251, 'x') + ".";  // 251 + 5 = 256 bytes escaped
  ipf_escape(text, 257);
  EXPECT_EQ(text, std::string(251, 'x') + "&per.");
  EXPECT_EQ(text.size(), 256u);
}

struct TooLongCase {
  const char* label;
  std::string text;
  std::size_t limit;
};

// A length equal to the limit is already refused: 252 + 5 = 257 fails at 257. A colon grows to
// seven bytes, so the system name comes to 255 + 7 = 262 against 260. Text without symbols is
// measured as well.
TEST(IpfEscape, EscapedFormReachingTheLimitEndsTheRunWithError26) {
  const TooLongCase cases[] = {
      {"257 bytes with one period", std::string(252, 'x') + ".", 257},
      {"257 bytes without symbols", std::string(257, 'x'), 257},
      {"255-byte line with two dots escapes to 263", std::string(120, 'a') + "." +
                                                         std::string(133, 'b') + ".",
       257},
      {"system name limit", std::string(255, 'n') + ":", 260},
  };
  for (const TooLongCase& c : cases) {
    CapturedConsole console;
    std::string text = c.text;
    EXPECT_EQ(exit_code_of([&] { ipf_escape(text, c.limit); }), 26) << c.label;
    EXPECT_EQ(console.err(), "\n error 26: too many symbols in description") << c.label;
    EXPECT_EQ(console.out(), "") << c.label;
    EXPECT_EQ(text, c.text) << c.label << ": the text stays as it was";
  }
}

struct CompareCase {
  std::string a;
  std::string b;
  int expected;  // the first folded byte minus the second, as signed 8-bit values
};

// Letters fold to upper case, which decides where the bytes between the two cases go: 'Z' - '_' is
// -5, but 'z' - '_' would be 27. The end of a text counts as 0, so "AB" against "AB\xC4" gives 0 +
// 60 = 60.
TEST(CompareNocase, FoldsOnlyAsciiLettersAndComparesSignedBytes) {
  const CompareCase cases[] = {
      {"games", "GAMES", 0},
      {"", "", 0},
      {"a", "C", 'A' - 'C'},
      {"b", "a", 'B' - 'A'},
      {"Zebra", "_group undefined", 'Z' - '_'},   // underscore after every letter
      {"\x8E" "xx", "A", -114 - 'A'},              // 0x8E is -114 as a signed byte
      {"AB", "AB\xC4", 0 - (-60)},                 // 0xC4 is -60: the longer text first
      {"abc", "ab", 'C' - 0},
      {"ab", "abc", 0 - 'C'},
      {"[", "z", '[' - 'Z'},                        // brackets order after letters
      {"\xE4", "\xC4", -28 - (-60)},               // letters above 0x7F are not folded
      {"`grave", "_group undefined", '`' - '_'},
      {"9lives", "apple", '9' - 'A'},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(compare_nocase(c.a, c.b), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
  }
}

}  // namespace
}  // namespace zenta
