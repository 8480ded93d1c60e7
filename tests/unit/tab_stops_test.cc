/*
 * Runs a table of lines through expand_tabs and compares the result byte for byte. A TAB becomes
 * blanks up to the next multiple of the tab size, so with size 8 three bytes get five blanks,
 * while eight bytes already stand on a stop and get eight more. Columns are counted in bytes,
 * whatever the character set.
 */
#include "base/tab_stops.h"

#include <gtest/gtest.h>

#include <string>

namespace zenta {
namespace {

struct TabCase {
  const char* label;
  std::string line;
  std::size_t tabSize;
  std::string expected;
};

TEST(ExpandTabs, FillsWithBlanksUpToTheNextStop) {
  const TabCase cases[] = {
      {"no tab", "plain text\r\n", 8, "plain text\r\n"},
      {"tab first", "\tx", 8, "        x"},
      {"after 1 byte", "a\tx", 8, "a       x"},
      {"after 2 bytes", "ab\tx", 8, "ab      x"},
      {"after 3 bytes", "abc\tx", 8, "abc     x"},
      {"after 4 bytes", "abcd\tx", 8, "abcd    x"},
      {"after 5 bytes", "abcde\tx", 8, "abcde   x"},
      {"after 6 bytes", "abcdef\tx", 8, "abcdef  x"},
      {"after 7 bytes: one blank", "abcdefg\tx", 8, "abcdefg x"},
      {"on a stop: a whole stop", "abcdefgh\tx", 8, "abcdefgh        x"},
      {"tabs in a row", "a\t\tx", 8, "a               x"},
      {"line end kept", "a\t\r\n", 8, "a       \r\n"},
      {"tab last", "ab\t", 4, "ab  "},
      {"size 1: one blank each", "a\t\tb", 1, "a  b"},
      {"size 32", "x\ty", 32, "x" + std::string(31, ' ') + "y"},
      {"every byte is one column", "\xC9\xCD\t|", 4, "\xC9\xCD  |"},
      {"a NUL is a column too", std::string("a\0\tb", 4), 4, std::string("a\0  b", 5)},
      {"empty", "", 8, ""},
  };
  for (const TabCase& c : cases) {
    // The old content has to vanish: the result replaces what the string held, even for an empty
    // line.
    std::string out = "left over";
    expand_tabs(c.line, c.tabSize, out);
    EXPECT_EQ(out, c.expected) << c.label;
  }
}

}  // namespace
}  // namespace zenta
