/*
 * Checks how an escaped description is cut into pieces of at most 253 bytes and written as :dd.
 * lines with an empty :dt. between them. find_break picks the last byte of a piece from its final
 * 50 bytes: the rightmost period first, then the rightmost blank, then the leftmost bracket, and
 * otherwise the greatest end. write_description repeats this over the text, drops the leading
 * blanks of each piece and adds the lines written to a budget.
 */
#include "ipf/wrap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/output_file.h"
#include "base/text.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::read_file;
using testing::ScratchDir;

/// A description of `length` bytes 'x' with the given bytes at the given positions.
std::string description(std::size_t length, const std::map<std::size_t, char>& at = {}) {
  std::string text(length, 'x');
  // Positions must lie below the length, as this indexing is not checked.
  for (const auto& [position, byte] : at) text[position] = byte;
  return text;
}

/// What the wrapping writes for these pieces (already without their leading blanks), with
/// the line feeds as they reach the file.
std::string written(const std::vector<std::string>& pieces) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The line feed goes in front of each tag, so the expected file starts with one and has none
    // at its end.
    if (i > 0) text += "\r\n:dt.";
    text += "\r\n:dd." + pieces[i];
  }
  return text;
}

struct WrapCase {
  const char* label;
  std::string escaped;
  std::vector<std::string> pieces;
};

TEST(WriteDescription, CutsPiecesOfAtMost253BytesAfterASymbolBlankOrBracket) {
  const std::string d254 = description(254, {{210, '.'}, {240, ' '}});
  const std::string d600 = description(600);
  // These two sit on either side of the window edge. A first piece can end at index 252 at most,
  // and the 50 bytes up to there start at 203, so a period at 202 is ignored and the cut falls
  // after 253 bytes.
  const std::string p202 = description(254, {{202, '.'}});
  const std::string p203 = description(254, {{203, '.'}});
  const std::string brackets = description(254, {{220, ')'}, {240, ']'}});
  const std::string bracketsBlank = description(254, {{220, ')'}, {230, ' '}, {240, ']'}});
  const std::string periodBeforeBlank = description(254, {{205, '.'}, {250, ' '}});
  const std::string twoPeriods = description(254, {{210, '.'}, {230, '.'}});
  const std::string blankBeyondBracket = description(254, {{203, '}'}, {204, ' '}, {249, ' '}});
  // The first piece has no break and takes bytes 0 to 252. The second starts at 253, and its
  // window is 456 to 505, so the period at 463 ends it after 463 - 253 + 1 = 211 bytes.
  const std::string secondWindow = description(600, {{463, '.'}});
  // No period, blank or bracket lies in the window, so the cut comes after 250 + 3 bytes, in the
  // middle of the symbol.
  const std::string symbolCut = std::string(250, 'x') + "&colon." + std::string(10, 'x');
  const std::string blanksAfterPeriod = description(254, {{210, '.'}, {211, ' '}, {212, ' '}, {213, '\t'}});
  // After the period at 210 the next 253 bytes are all blanks. They form a piece of their own,
  // which is still written, as an empty :dd. line.
  const std::string blankPiece = std::string(210, 'x') + "." + std::string(253, ' ') + "yy";

  const WrapCase cases[] = {
      {"empty", "", {""}},
      {"253 bytes are one piece", description(253), {description(253)}},
      {"254 bytes without a break", description(254), {description(253), "x"}},
      {"period wins over a blank further right", d254, {d254.substr(0, 211), d254.substr(211)}},
      {"600 bytes without a break", d600, {description(253), description(253), description(94)}},
      {"period at 202 lies outside the window", p202, {p202.substr(0, 253), "x"}},
      {"period at 203 is the earliest break", p203, {p203.substr(0, 204), p203.substr(204)}},
      {"leftmost bracket", brackets, {brackets.substr(0, 221), brackets.substr(221)}},
      {"blank right of the bracket wins", bracketsBlank, {bracketsBlank.substr(0, 231), bracketsBlank.substr(231)}},
      {"period left of a blank", periodBeforeBlank, {periodBeforeBlank.substr(0, 206), periodBeforeBlank.substr(206)}},
      {"rightmost period", twoPeriods, {twoPeriods.substr(0, 231), twoPeriods.substr(231)}},
      {"rightmost blank beyond the bracket", blankBeyondBracket,
       {blankBeyondBracket.substr(0, 250), blankBeyondBracket.substr(250)}},
      {"window of a later piece", secondWindow,
       {description(253), secondWindow.substr(253, 211), secondWindow.substr(464)}},
      {"hard cut inside a symbol", symbolCut, {std::string(250, 'x') + "&co", "lon." + std::string(10, 'x')}},
      {"leading blanks of a piece are left out", blanksAfterPeriod,
       {blanksAfterPeriod.substr(0, 211), blanksAfterPeriod.substr(214)}},
      {"piece of blanks only", blankPiece, {std::string(210, 'x') + ".", "", "yy"}},
      {"joining blank at the start", " starts after a blank", {"starts after a blank"}},
      {"blanks only", "   ", {""}},
  };
  for (const WrapCase& c : cases) {
    ScratchDir dir;
    const std::string path = dir.file("out.ipf");
    // A start other than 0 shows that the lines are added to the budget and do not replace it.
    std::int64_t budget = 10;
    {
      OutputFile out;
      ASSERT_TRUE(out.open(path));
      write_description(out, c.escaped, budget);
      // The file is closed before it is read back, so that no bytes are still waiting in a buffer.
      out.close();
    }
    EXPECT_EQ(read_file(path), written(c.pieces)) << c.label;
    // For n pieces there are n :dd. lines and n - 1 :dt. lines, together 2n - 1. Even an empty
    // description costs one.
    EXPECT_EQ(budget, 10 + 2 * static_cast<std::int64_t>(c.pieces.size()) - 1) << c.label;
  }
}

TEST(WriteDescription, CutFollowsTheEscapedLength) {
  // 240 bytes with five colons escape to 270 bytes; the rightmost period in the first
  // window ends the second "&colon.".
  std::string escaped = std::string(235, 'x') + ":::::";
  // Each colon grows to 7 bytes: 235 + 5 * 7 = 270. The first three symbols end at 241, 248 and
  // 255, and the last of these lies beyond 252, so the first piece is 249 bytes long.
  ipf_escape(escaped, 512);
  ASSERT_EQ(escaped.size(), 270u);
  ScratchDir dir;
  const std::string path = dir.file("out.ipf");
  std::int64_t budget = 0;
  {
    OutputFile out;
    ASSERT_TRUE(out.open(path));
    write_description(out, escaped, budget);
    out.close();
  }
  EXPECT_EQ(read_file(path), written({std::string(235, 'x') + "&colon.&colon.", "&colon.&colon.&colon."}));
  EXPECT_EQ(budget, 3);
}

struct BreakCase {
  std::string escaped;
  // Both numbers are indexes into the whole text. The expected one is the last byte of the piece,
  // so the next piece starts one byte later.
  std::size_t start;
  std::size_t expected;
};

// The window runs from start + 203 to start + 252, both included. From 253 the period at 300 comes
// too early to count, which leaves the bracket at 456.
TEST(FindBreak, SearchesTheFiftyBytesBeforeThePiecesGreatestEnd) {
  const BreakCase cases[] = {
      {description(300), 0, 252},
      {description(300, {{203, '.'}}), 0, 203},
      {description(300, {{202, ' '}}), 0, 252},
      {description(300, {{252, ' '}, {251, ')'}}), 0, 252},
      {description(600, {{463, '.'}}), 253, 463},
      {description(600, {{455, '.'}}), 253, 505},   // 455 lies before the window 456..505
      {description(600, {{300, '.'}, {456, ']'}}), 253, 456},
  };
  for (const BreakCase& c : cases) {
    EXPECT_EQ(find_break(c.escaped, c.start), c.expected) << "from " << c.start;
  }
}

}  // namespace
}  // namespace zenta
