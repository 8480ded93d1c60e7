/*
 * Checks two line rules with tables of cases: whether a line counts as a file entry, and how a
 * continuation line is joined to a description. The entry tests build lines with blanks at chosen
 * positions and ask is_file_entry with a description column, and in a second table with a name
 * width as well. The joining test takes a DescriptionBuffer through assign, join_continuation and
 * view. Columns count from 1 and string positions from 0, so column 13 is position 12.
 */
#include "reading/line_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>

#include "reading/description_buffer.h"

namespace zenta {
namespace {

/// A line of `length` bytes 'x' with blanks at the given positions, then `end`.
std::string line_with(std::size_t length, std::initializer_list<std::size_t> blanks,
                      const std::string& end = "") {
  std::string line(length, 'x');
  // Positions count from 0 and must be below length, as nothing checks them here. line_with(40,
  // {12, 29}) puts blanks in columns 13 and 30, the two that a description column of 31 asks for.
  for (std::size_t position : blanks) line[position] = ' ';
  return line + end;
}

struct EntryCase {
  const char* label;
  std::string line;
  std::int64_t dc;
  bool expected;
};

// The blanks are looked for in column 13 and column DC-1, so DC 31 looks at position 29 and DC 14
// looks at position 12 twice. DC 2 fails both ways, because column 1 would have to be text and
// blank at once.
TEST(IsFileEntry, NeedsATextInColumnOneAndBlanksInColumnThirteenAndBeforeTheDescription) {
  const std::string allBlank = "x" + std::string(254, ' ');  // 255 bytes, the longest read
  const EntryCase cases[] = {
      {"usual entry", "FILE.ZIP     12345 01-01-97   Description\r\n", 31, true},
      {"built entry", line_with(40, {12, 29}, "\r\n"), 31, true},
      {"blank in column 1", line_with(40, {0, 12, 29}, "\r\n"), 31, false},
      {"line feed in column 1", "\n", 31, false},
      {"tab in column 1 is no blank", "\t" + line_with(39, {11, 28}, "\n"), 31, true},
      {"no blank in column 13", line_with(40, {29}, "\n"), 31, false},
      {"no blank before the description", line_with(40, {12}, "\n"), 31, false},
      {"blank before the description and nothing after it", line_with(30, {12, 29}, "\r\n"), 31,
       true},
      {"blank before the description is the last byte read", line_with(30, {12, 29}), 31, true},
      {"line ends before column DC-1", line_with(28, {12}, "\n"), 31, false},
      {"line end in column DC-1 is no blank", line_with(29, {12}, "\n"), 31, false},
      {"12 bytes: column 13 lies past the end", line_with(12, {8, 9, 10, 11}), 14, false},
      {"13 bytes with a blank in column 13", line_with(13, {12}), 14, true},
      {"DC 14 tests one byte twice", line_with(20, {12}, "\n"), 14, true},
      {"DC 15 needs column 14 too", line_with(20, {12}, "\n"), 15, false},
      {"DC 3 tests columns 13 and 2", line_with(20, {1, 12}, "\n"), 3, true},
      {"DC 2 would need column 1 blank", line_with(20, {0, 12}, "\n"), 2, false},
      {"DC 2 with text in column 1", line_with(20, {12}, "\n"), 2, false},
      {"DC 1", allBlank, 1, false},
      {"DC 0", allBlank, 0, false},
      {"negative DC", allBlank, -5, false},
      {"DC 256 tests the last byte of a full read", allBlank, 256, true},
      {"DC 257 lies past every read", allBlank, 257, false},
      {"largest DC", allBlank, std::numeric_limits<std::int32_t>::max(), false},
      {"empty line", "", 31, false},
  };
  for (const EntryCase& c : cases) {
    EXPECT_EQ(is_file_entry(c.line, c.dc), c.expected) << c.label;
  }
}

// The blank after the name stands in column nameWidth + 1. The line with blanks at positions 20
// and 29 therefore passes with width 20 and fails with width 12, which looks at position 12.
TEST(IsFileEntry, NameWidthMovesTheBlankAfterTheName) {
  const struct {
    const char* label;
    std::string line;
    std::int64_t nameWidth;
    bool expected;
  } cases[] = {
      {"long name, blank in column 21", line_with(40, {20, 29}, "\n"), 20, true},
      {"long name read with the 8.3 rule", line_with(40, {20, 29}, "\n"), 12, false},
      {"blank in column 13 only", line_with(40, {12, 29}, "\n"), 20, false},
      {"width 1: blank in column 2", line_with(40, {1, 29}, "\n"), 1, true},
      {"width 250: blank past the line", line_with(40, {29}, "\n"), 250, false},
      {"width 250: blank in column 251", line_with(255, {29, 250}), 250, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_file_entry(c.line, 31, c.nameWidth), c.expected) << c.label;
  }
}

struct JoinCase {
  const char* label;
  std::string description;
  std::string text;  // the continuation's text from column DC on, past its leading blanks
  std::string expected;
};

// Joining adds one blank and the text, then cuts blanks and line ends from the end, but a result
// of blanks alone is kept. "abc" with an empty text becomes "abc " and is cut back to "abc"; one
// blank with an empty text becomes two blanks and stays so.
TEST(JoinContinuation, AppendsAJoiningBlankAndTrimsTheWholeDescription) {
  const JoinCase cases[] = {
      {"text onto text", "First words", "more words\r\n", "First words more words"},
      {"trailing blanks of the continuation go", "abc", "def   \n", "abc def"},
      {"inner tab stays", "abc", "d\te\r\n", "abc d\te"},
      {"blank-only continuation leaves a description unchanged", "abc", "", "abc"},
      {"empty description gets the joining blank", "", "", " "},
      {"empty description then text", "", "def\n", " def"},
      {"blank-only description keeps its blanks", " ", "", "  "},
      {"blank-only description then text", " ", "x\n", "  x"},
      {"bytes above 0x7F are text", "abc", "\xE4\xFF\r\n", "abc \xE4\xFF"},
      {"long texts are copied whole", std::string(40, 'a'), std::string(37, 'b') + "c  \r\n",
       std::string(40, 'a') + " " + std::string(37, 'b') + "c"},
  };
  for (const JoinCase& c : cases) {
    // A fresh buffer for each case; assign has to come first, since the join extends what the
    // buffer already holds.
    DescriptionBuffer description;
    description.assign(c.description);
    description.join_continuation(c.text);
    EXPECT_EQ(description.view(), c.expected) << c.label;
  }
}

}  // namespace
}  // namespace zenta
