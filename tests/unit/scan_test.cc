/*
 * Checks how a file list is opened, read and scanned into areas. The first part drives
 * FileListReader alone: reads of at most 255 bytes, offsets, NUL bytes, TABs and jumps. The second
 * gives single lines to extract_area_name. The third writes lists to a scratch folder, calls
 * open_file_list and then scan_file_list on the same reader and result, and compares areas,
 * console text and exit codes. The last looks at which file name open_file_list settles on.
 * Expected offsets count the bytes of the list, so a changed line moves the numbers after it.
 */
#include "index/scan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "ends_run.h"
#include "index/file_list.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::exit_code_of;
using testing::ScratchDir;

// ---------------------------------------------------------------- reading the file list

struct ExpectedLine {
  std::int64_t offset;  // where the line begins
  std::string raw;      // the bytes as read
  std::string text;     // the same, cut at the first NUL
};

// Reads the file from its start and compares offset, raw bytes and text line by line, then expects
// the end of the file. A failed ASSERT leaves only this helper, so the calling test goes on after
// it.
void expect_lines(const std::string& path, const std::vector<ExpectedLine>& lines) {
  FileListReader reader;
  ASSERT_TRUE(reader.open(path));
  for (const ExpectedLine& line : lines) {
    // No line begins at -1, so a tell that reports success without setting the offset is noticed.
    std::int64_t offset = -1;
    ASSERT_TRUE(reader.tell(offset));
    EXPECT_EQ(offset, line.offset);
    std::string_view text;
    std::string_view raw;
    ASSERT_EQ(reader.read_line(text, raw), FileListReader::Result::Line) << "at offset " << line.offset;
    EXPECT_EQ(raw, line.raw) << "at offset " << line.offset;
    EXPECT_EQ(text, line.text) << "at offset " << line.offset;
  }
  std::string_view text;
  EXPECT_EQ(reader.read_line(text), FileListReader::Result::End);
}

// A read stops after a line feed or after 255 bytes, whichever comes first. The 300 x's give 255
// bytes at offset 4, and the other 45 with their line feed at 259. The 254 y's and their line feed
// fill one read exactly; with 255 z's the line feed no longer fits and becomes a line of its own
// at 815. The last line needs no line feed.
TEST(FileListReader, ReadsAtMost255BytesUpToAndIncludingALineFeed) {
  ScratchDir dir;
  const std::string path = dir.write("list", "abc\n" + std::string(300, 'x') + "\n" + std::string(254, 'y') +
                                                 "\n" + std::string(255, 'z') + "\ntail");
  expect_lines(path, {
                         {0, "abc\n", "abc\n"},
                         {4, std::string(255, 'x'), std::string(255, 'x')},
                         {259, std::string(45, 'x') + "\n", std::string(45, 'x') + "\n"},
                         {305, std::string(254, 'y') + "\n", std::string(254, 'y') + "\n"},
                         {560, std::string(255, 'z'), std::string(255, 'z')},
                         {815, "\n", "\n"},
                         {816, "tail", "tail"},
                     });
}

// A stream opened in text mode on Windows would turn CR LF into LF and could take 0x1A for the end
// of the file. Either would change the bytes or the offsets expected here.
TEST(FileListReader, KeepsCarriageReturnsAndCtrlZAsOrdinaryBytes) {
  ScratchDir dir;
  // The literal is split after \x1A because the a of "after" is a hex digit and would be read into
  // the escape.
  const std::string path = dir.write("list", "a\r\nb\n\r\n\x1A" "after\n\r");
  expect_lines(path, {
                         {0, "a\r\n", "a\r\n"},
                         {3, "b\n", "b\n"},
                         {5, "\r\n", "\r\n"},
                         {7, "\x1A" "after\n", "\x1A" "after\n"},
                         {14, "\r", "\r"},
                     });
}

TEST(FileListReader, NulCutsTheTextButNotTheLineOrItsOffsets) {
  ScratchDir dir;
  // This line has 10 + 1 + 300 + 1 = 312 bytes. It begins at offset 8, its first read takes 255
  // bytes up to 263, and the second takes the other 57 up to 320. The cut at the NUL shortens only
  // the text of the first read, to ten a's.
  const std::string longLine = std::string(10, 'a') + std::string(1, '\0') + std::string(300, 'b') + "\n";
  // The lengths are given because a string built from a plain literal would end at its first NUL.
  const std::string path =
      dir.write("list", std::string("ab\0cd\n", 6) + std::string("\0\n", 2) + longLine + "ef\n");
  expect_lines(path, {
                         {0, std::string("ab\0cd\n", 6), "ab"},
                         {6, std::string("\0\n", 2), ""},
                         {8, longLine.substr(0, 255), std::string(10, 'a')},
                         {263, std::string(56, 'b') + "\n", std::string(56, 'b') + "\n"},
                         {320, "ef\n", "ef\n"},
                     });
}

TEST(FileListReader, EmptyFileHasNoLines) {
  ScratchDir dir;
  expect_lines(dir.write("list", ""), {});
}

TEST(FileListReader, SeekRepositionsAfterTheEndOfTheFile) {
  ScratchDir dir;
  FileListReader reader;
  ASSERT_TRUE(reader.open(dir.write("list", "abc\n" + std::string(300, 'x') + "\nlast\n")));
  std::string_view text;
  // Reads on until the end of the file has been met, so that the seek below has to leave that
  // state behind; otherwise the next read would give End again.
  while (reader.read_line(text) == FileListReader::Result::Line) {
  }
  // Offset 4 is the start of the 300 x's, so the read after the jump gets the first 255 of them,
  // as it would on the way through from the start.
  reader.seek(4);
  std::int64_t offset = -1;
  ASSERT_TRUE(reader.tell(offset));
  EXPECT_EQ(offset, 4);
  ASSERT_EQ(reader.read_line(text), FileListReader::Result::Line);
  EXPECT_EQ(text, std::string(255, 'x'));
  reader.seek(0);
  ASSERT_EQ(reader.read_line(text), FileListReader::Result::Line);
  EXPECT_EQ(text, "abc\n");
}

// Bytes are counted before TABs are expanded, so a read may give more than 255 characters. The
// long line starts at offset 5, and its first read takes 250 a's and 5 TABs. With tab size 4 the
// first TAB goes from column 250 to 252, two blanks, and the other four add 16. The second read
// starts at offset 260 with its columns counted from 0 again, so its 5 TABs make 20 blanks.
TEST(FileListReader, TabSizeExpandsEachReadWhileReadsAndOffsetsCountTheFileBytes) {
  ScratchDir dir;
  // 250 bytes and 10 TABs: the first read takes 255 bytes of the file, TABs expanded in it.
  const std::string longLine = std::string(250, 'a') + std::string(10, '\t') + "z\n";
  const std::string path =
      dir.write("list", "a\tb\r\n" + longLine + std::string("c\t\0\td\n", 6) + "\tend");
  FileListReader reader;
  ASSERT_TRUE(reader.open(path));
  reader.set_tab_size(4);
  const struct {
    std::int64_t offset;
    std::string raw;
    std::string text;
    // A read counts as unended when it brings no line feed: the cut read at offset 5 is the first,
    // and the last line of the file, which has none, is the second.
    std::int64_t unended;  // reads so far that ended inside a line
  } expected[] = {
      {0, "a   b\r\n", "a   b\r\n", 0},
      {5, std::string(250, 'a') + "  " + std::string(16, ' '), std::string(250, 'a') + std::string(18, ' '), 1},
      {260, std::string(20, ' ') + "z\n", std::string(20, ' ') + "z\n", 1},
      {267, std::string("c   \0   d\n", 10), "c   ", 1},
      {273, "    end", "    end", 2},
  };
  for (const auto& line : expected) {
    std::int64_t offset = -1;
    ASSERT_TRUE(reader.tell(offset));
    EXPECT_EQ(offset, line.offset);
    // Before a read, next_offset must name the same place as tell, counted in bytes of the file
    // and not in expanded blanks.
    EXPECT_EQ(reader.next_offset(), line.offset);
    std::string_view text;
    std::string_view raw;
    ASSERT_EQ(reader.read_line(text, raw), FileListReader::Result::Line) << line.offset;
    EXPECT_EQ(raw, line.raw) << line.offset;
    EXPECT_EQ(text, line.text) << line.offset;
    EXPECT_EQ(reader.unended_reads(), line.unended) << line.offset;
  }
  std::string_view text;
  EXPECT_EQ(reader.read_line(text), FileListReader::Result::End);
  // A jump starts the count anew; tab size 0 leaves TABs as they are.
  reader.seek(0);
  reader.set_tab_size(0);
  EXPECT_EQ(reader.unended_reads(), 0);
  ASSERT_EQ(reader.read_line(text), FileListReader::Result::Line);
  EXPECT_EQ(text, "a\tb\r\n");
}

// A list larger than the reader's buffer, read from several places in turn, as the document
// does; the read-ahead limit only shortens reads, so every line after it still arrives.
TEST(FileListReader, JumpsAndReadAheadLimitsNeverChangeWhatIsRead) {
  ScratchDir dir;
  std::string list;
  std::vector<std::int64_t> starts;
  for (int i = 0; i < 4000; ++i) {
    starts.push_back(static_cast<std::int64_t>(list.size()));
    // Every seventh line has a NUL with text after it, and the lengths vary through the dots. The
    // longest line stays well below 255 bytes, so one read takes one whole line and starts[i] is
    // the offset before read i.
    list += "line " + std::to_string(i) + (i % 7 == 0 ? std::string(1, '\0') + "tail" : "") +
            std::string(static_cast<std::size_t>(i % 90), '.') + "\r\n";
  }
  const std::string path = dir.write("list", list);
  // Gives line i as read_line should: from its start to the start of the next line, or to the end
  // of the list for the last one, cut at the first NUL. Without a NUL, find gives npos and substr
  // keeps the whole line.
  auto expected_text = [&](int i) {
    const std::size_t end = i + 1 < 4000 ? static_cast<std::size_t>(starts[i + 1]) : list.size();
    const std::string raw = list.substr(static_cast<std::size_t>(starts[i]), end - starts[i]);
    return raw.substr(0, raw.find('\0'));
  };
  FileListReader reader;
  ASSERT_TRUE(reader.open(path));
  const struct {
    int first;
    int readAheadLine;  // -1: no limit
  } jumps[] = {{3000, 3010}, {10, 12}, {2999, -1}, {0, 1}, {11, 3999}, {3990, 3991}};
  for (const auto& jump : jumps) {
    const std::int64_t readAhead = jump.readAheadLine < 0 ? -1 : starts[jump.readAheadLine];
    reader.seek(starts[jump.first], readAhead);
    for (int i = jump.first; i < std::min(jump.first + 600, 4000); ++i) {
      std::int64_t offset = -1;
      ASSERT_TRUE(reader.tell(offset));
      ASSERT_EQ(offset, starts[i]);
      std::string_view text;
      ASSERT_EQ(reader.read_line(text), FileListReader::Result::Line) << "line " << i;
      ASSERT_EQ(text, expected_text(i)) << "line " << i;
    }
  }
}

TEST(FileListReader, OffsetsBeyond4GiBAreKeptWhole) {
  ScratchDir dir;
  const std::string path = dir.file("huge");
  // This is 5368709123, above the 4294967296 at which a 32-bit offset would start again from 0.
  const std::int64_t far = (std::int64_t{5} << 30) + 3;  // past every 32-bit offset
  {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Seeking past the end before writing leaves a gap that reads as zero bytes, so the test need
    // not write 5 GiB itself.
    ASSERT_EQ(fseeko(file, static_cast<off_t>(far), SEEK_SET), 0);
    std::fputs("====\nArea: Far\n", file);
    std::fclose(file);
  }
  FileListReader reader;
  ASSERT_TRUE(reader.open(path));
  reader.seek(far);
  std::string_view text;
  ASSERT_EQ(reader.read_line(text), FileListReader::Result::Line);
  EXPECT_EQ(text, "====\n");
  std::int64_t offset = 0;
  ASSERT_TRUE(reader.tell(offset));
  // The header line "====" and its line feed are five bytes.
  EXPECT_EQ(offset, far + 5);
  ASSERT_EQ(reader.read_line(text), FileListReader::Result::Line);
  EXPECT_EQ(text, "Area: Far\n");

  // The reader's offsets end up in these two fields, so they need 64 bits as well, or a far area
  // would lose the upper part of its offset.
  EXPECT_GE(sizeof(AreaRecord::headerOffset), 8u);
  EXPECT_GE(sizeof(ScanResult::trailerOffset), 8u);
}

// ---------------------------------------------------------------- the area name

struct NameCase {
  const char* tag;
  std::int32_t length;
  std::string line;
  bool found;
  std::string name;
};

// The bytes are counted from right after the tag, and blanks are trimmed only afterwards. With
// NAMELEN 3, "Area: Games" gives " Ga" and then "Ga", and "Area:   X" gives three blanks and so an
// empty name that still counts as found. NAMELEN -1 takes the rest of the line, and an empty tag
// matches at the start of the line. The name is cut at 80 bytes, as the line of 90 n's shows.
TEST(ExtractAreaName, TakesNameLenBytesAfterTheTagThenTrims) {
  const NameCase cases[] = {
      {"Area:", 40, "Area: Games\r\n", true, "Games"},
      {"Area:", 3, "Area: Games\r\n", true, "Ga"},  // the blank after the tag counts
      {"Area:", 6, "Area: Games\r\n", true, "Games"},
      {"Area:", 5, "Area:\tGames\n", true, "Game"},
      {"Area:", 200, "Area: X\r\n", true, "X"},   // the line end is taken and trimmed away
      {"Area:", -1, "Area:  Games and more  \r\n", true, "Games and more"},
      {"Area:", std::numeric_limits<std::int32_t>::max(), "Area: All of it\n", true, "All of it"},
      {"Area:", 40, "  [Area:Games]\n", true, "Games]"},         // the tag may stand anywhere
      {"Area:", 40, "xArea: A Area: B\n", true, "A Area: B"},   // its first occurrence counts
      {"Area:", 40, "Area:\r\n", true, ""},
      {"Area:", 3, "Area:   X\n", true, ""},
      {"Area:", 40, "AREA: Games\n", false, ""},                // case-sensitive
      {"Area:", 40, "Area\n", false, ""},
      {"", 5, "Games Room\n", true, "Games"},
      {"", 40, "   Games\n", true, "Games"},
      {"", 6, "Ga mes and more\n", true, "Ga mes"},
      {"", 100, std::string(90, 'n') + "\n", true, std::string(80, 'n')},
  };
  for (const NameCase& c : cases) {
    ListLayout layout;
    layout.nameTag = c.tag;
    layout.nameLen = c.length;
    // The start value tells a name that was set to empty from one that was not touched.
    std::string name = "unset";
    EXPECT_EQ(extract_area_name(layout, c.line, name), c.found) << c.line;
    // Only the return value is compared when the tag is missing; what is in name then is left
    // open.
    if (c.found) {
      EXPECT_EQ(name, c.name) << c.line;
    }
  }
}

// The end text cuts first, NAMELEN second and the trimming last. With "|" and length 5, " Sight &
// Sound   " is cut to " Sigh" and trimmed to "Sigh". The bar in front of the tag does not count,
// since the search begins after the tag.
TEST(ExtractAreaName, NameEndCutsTheNameAfterTheTagBeforeNameLenApplies) {
  const struct {
    const char* end;
    std::int32_t length;
    const char* line;
    const char* name;
  } cases[] = {
      {"|", 40, "| Area: Sight & Sound   |\r\n", "Sight & Sound"},
      {"|", 5, "| Area: Sight & Sound   |\r\n", "Sigh"},     // NAMELEN still applies
      {"|", 40, "| Area: Games\r\n", "Games"},               // no end text: NAMELEN decides
      {"|", 40, "| Area: |\r\n", ""},                        // nothing before the end text
      {" - ", 40, "| Area: Games - 12 files\n", "Games"},    // a text of several bytes
      {"Area", 40, "Area Area: Games Area two\n", "Games"},  // searched after the tag only
  };
  for (const auto& c : cases) {
    ListLayout layout;
    layout.nameTag = "Area:";
    layout.nameLen = c.length;
    layout.nameEnd = c.end;
    std::string name = "unset";
    EXPECT_TRUE(extract_area_name(layout, c.line, name)) << c.line;
    EXPECT_EQ(name, c.name) << c.line;
  }
}

// ---------------------------------------------------------------- the scan

Configuration make_config(const std::string& header, std::int32_t nameLine, const std::string& tag,
                          std::int32_t filesLine, const std::string& trailer = "") {
  Configuration config;
  config.layout.header = header;
  config.layout.nameLine = nameLine;
  config.layout.nameTag = tag;
  // Longer than the names used in the scans below, so NAMELEN cuts none of them.
  config.layout.nameLen = 40;
  config.layout.trailer = trailer;
  config.layout.filesLine = filesLine;
  config.layout.descriptionColumn = 31;
  return config;
}

// The part of an AreaRecord that the tests compare. The defaulted operator== lets whole vectors be
// compared in one go.
struct Area {
  std::string name;
  std::string group;
  std::int64_t offset;
  bool operator==(const Area&) const = default;
};

// GoogleTest uses this operator to print the areas when a comparison fails. It has to stand in the
// namespace of Area to be found.
std::ostream& operator<<(std::ostream& out, const Area& area) {
  return out << "{" << area.name << ", " << area.group << ", " << area.offset << "}";
}

// Gives each test a fresh folder, console capture, reader and result. Members are destroyed in
// reverse order, so reader_ is gone before dir_.
class AreaScan : public ::testing::Test {
 protected:
  /// Opens `text` as the file list FILES and scans it.
  void scan(const Configuration& config, const std::string& text) {
    // The name is the same on every call, so a second scan in a test replaces the list. Nothing
    // here resets result_: a test that scans again and then looks at the areas assigns a new
    // ScanResult first.
    path_ = dir_.write("FILES", text);
    open_file_list(path_, reader_, result_);
    scan_file_list(config, reader_, result_);
  }

  // Gives the exit code with which the scan ended the run, or an empty optional if it came back
  // normally.
  std::optional<int> scan_fails(const Configuration& config, const std::string& text) {
    return exit_code_of([&] { scan(config, text); });
  }

  std::vector<Area> areas() const {
    std::vector<Area> found;
    for (const AreaRecord& record : result_.areas) {
      // The scan itself leaves this count at zero, which is checked here for every test that
      // compares areas.
      EXPECT_EQ(record.groupAreaCount, 0u);
      found.push_back({record.name, record.group, record.headerOffset});
    }
    return found;
  }

  // The last lines that a scan without an error prints, for comparison with the end of the console
  // text.
  std::string counts(int found, int undefined) const {
    return "\n " + std::to_string(found) + " Areas found\n " + std::to_string(undefined) +
           " Areas in \"_group undefined\"";
  }

  ScratchDir dir_;
  CapturedConsole console_;
  FileListReader reader_;
  ScanResult result_;
  std::string path_;
};

TEST_F(AreaScan, RecordsEachAreaWithItsGroupAndTheOffsetOfItsHeader) {
  Configuration config = make_config("====", 2, "Area:", 4);
  // These are pairs of area name and group. They stand in another order than the areas, and Tools
  // is not in the list, so the match must go by name; Extras has no pair and falls into "_group
  // undefined".
  config.definitions = {{"Tools", "Utilities"}, {"Games", "Fun"}};
  scan(config,
       "Welcome\r\n"          // 0
       "====\r\n"             // 9: header
       "Area: Games\r\n"      // 15: name line
       "----\r\n"             // 28
       "GAME.ZIP  x\r\n"      // 34: first file line
       "====\r\n"             // 47: header
       "Area:Extras   \r\n"   // 53
       "----\r\n"             // 69
       "\r\n"                 // 75
       "EXTRA.ZIP\r\n");      // 77
  EXPECT_EQ(areas(), (std::vector<Area>{{"Games", "Fun", 9}, {"Extras", "_group undefined", 47}}));
  // Offset 0 stands for a list in which no trailer was met.
  EXPECT_EQ(result_.trailerOffset, 0);
  EXPECT_EQ(console_.out(), "\n reading " + path_ + " " + counts(2, 1));
  EXPECT_EQ(console_.err(), "");
}

TEST_F(AreaScan, TrailerIsTestedBeforeTheHeaderAndEndsTheScan) {
  const std::string list =
      "***\n"              // 0: header
      "Area: One\n"        // 4
      "*** END inside\n"   // 14: first file line, not tested
      "text\n"             // 29
      "*** END of list\n"  // 34: starts with the trailer and with the header
      "Area: Two\n"        // 50
      "last\n";
  scan(make_config("***", 2, "Area:", 3, "*** END"), list);
  EXPECT_EQ(areas(), (std::vector<Area>{{"One", "_group undefined", 0}}));
  EXPECT_EQ(result_.trailerOffset, 34);
  EXPECT_EQ(console_.out(), "\n reading " + path_ + " " + counts(1, 1));

  // Without a trailer setting the same line is an area header like any other.
  CapturedConsole console;
  // Without the reset the trailer offset 34 and the area of the first scan would still be in the
  // result.
  result_ = ScanResult();
  scan(make_config("***", 2, "Area:", 3), list);
  EXPECT_EQ(areas(), (std::vector<Area>{{"One", "_group undefined", 0}, {"Two", "_group undefined", 34}}));
  EXPECT_EQ(result_.trailerOffset, 0);
}

// The scan stops before it has met a header, so error 20 comes although an area follows the
// trailer. The console shows only the reading message, since the run ends before the counts are
// printed.
TEST_F(AreaScan, TrailerOnTheFirstLineLeavesNoAreasAndEndsTheRunWithError20) {
  EXPECT_EQ(scan_fails(make_config("***", 2, "Area:", 3, "*** END"), "*** END\n***\nArea: X\nf\n"), 20);
  EXPECT_EQ(console_.out(), "\n reading " + path_ + " ");
  EXPECT_EQ(console_.err(), "\n error 20: no Areas found in " + path_ + " ");
}

TEST_F(AreaScan, ListWithoutHeadersEndsTheRunWithError20) {
  // The second line has three equals signs where the header needs four, so it does not start an
  // area.
  EXPECT_EQ(scan_fails(make_config("====", 2, "Area:", 4), "just text\n=== not quite\n"), 20);
  EXPECT_EQ(console_.err(), "\n error 20: no Areas found in " + path_ + " ");
}

// With FILESLINE 4 the block covers four lines from the header on, the first file line included.
// The equal lines at offsets 13 and 18 belong to it; testing begins again at 23.
TEST_F(AreaScan, LinesUpToFilesLineAreNotTestedForHeaders) {
  scan(make_config("====", 2, "Area:", 4),
       "====\n"       // 0: header
       "Area: A\n"    // 5
       "====\n"       // 13: line 3 of the block
       "====\n"       // 18: line 4, the first file line
       "====\n"       // 23: tested again: a header
       "Area: B\n"
       "x\n"
       "y\n");
  EXPECT_EQ(areas(), (std::vector<Area>{{"A", "_group undefined", 0}, {"B", "_group undefined", 23}}));
}

TEST_F(AreaScan, EmptyNameWarnsAndTheScanGoesOnAfterTheNameLine) {
  scan(make_config("====", 2, "Area:", 4),
       "====\n"          // 0: header, line 1
       "Area:   \r\n"    // 5: empty name, line 2
       "====\n"          // 15: header right after the name line
       "Area: Next\n"    // 20
       "-\n"
       "f\n");
  EXPECT_EQ(areas(), (std::vector<Area>{{"Next", "_group undefined", 15}}));
  EXPECT_EQ(console_.out(),
            "\n reading " + path_ + " \n Warning: empy Areaname in Line 2 " + counts(1, 1));
}

// Area A has two definitions and gets G1, the earlier one, both times it occurs. "games" does not
// match "Games", so that area counts as the one undefined. Areas with the same name are recorded
// separately, at offsets 0 and 34.
TEST_F(AreaScan, FirstMatchingDefinitionWinsAndMatchingIsCaseSensitive) {
  Configuration config = make_config("====", 2, "Area:", 3);
  config.definitions = {{"A", "G1"}, {"games", "Low"}, {"A", "G2"}};
  scan(config, "====\nArea: A\nf\n====\nArea: Games\nf\n====\nArea: A\nf\n");
  EXPECT_EQ(areas(), (std::vector<Area>{{"A", "G1", 0}, {"Games", "_group undefined", 15}, {"A", "G1", 34}}));
  EXPECT_EQ(console_.out(), "\n reading " + path_ + " " + counts(3, 1));
}

TEST_F(AreaScan, AreaCountLinesShowZeroUndefinedAreas) {
  Configuration config = make_config("====", 2, "Area:", 3);
  config.definitions = {{"A", "G1"}};
  scan(config, "====\nArea: A\nf\n");
  EXPECT_EQ(console_.out(), "\n reading " + path_ + " " + counts(1, 0));
}

struct BlockCase {
  std::int32_t nameLine;
  std::int32_t filesLine;
  std::vector<std::string> names;
};

TEST_F(AreaScan, NameLineAndFilesLineDecideHowManyLinesTheHeaderTakes) {
  // Every line is a header whose name stands on the header's first line when NAMELINE <= 1.
  const std::string list = "Area: One\nArea: Two\nArea: Three\nArea: Four\nx\ny\n";
  const BlockCase cases[] = {
      {1, 2, {"One", "Three"}},       // one more line after the name line
      {0, 2, {"One", "Four"}},        // FILESLINE - NAMELINE = 2
      {-1, 2, {"One"}},               // 3 lines
      {1, 1, {"One", "Two", "Three", "Four"}},
      {2, 2, {"Two", "Four"}},        // name on line 2, nothing after it
      {2, -3, {"Two", "Four"}},       // FILESLINE below NAMELINE: nothing after the name line
  };
  for (const BlockCase& c : cases) {
    CapturedConsole console;
    result_ = ScanResult();
    scan(make_config("Area:", c.nameLine, "Area:", c.filesLine), list);
    std::vector<std::string> names;
    for (const AreaRecord& record : result_.areas) names.push_back(record.name);
    EXPECT_EQ(names, c.names) << "NAMELINE " << c.nameLine << ", FILESLINE " << c.filesLine;
  }
}

// In 32 bits the difference would wrap to -1, no further line would be skipped, and the scan would
// succeed. Error 50 shows that the count stayed large and the list ran out first.
TEST_F(AreaScan, ExtremeNameLineAndFilesLineDoNotOverflow) {
  // FILESLINE - NAMELINE is 4294967295 lines: far more than the list holds.
  const Configuration config = make_config("Area:", std::numeric_limits<std::int32_t>::min(), "Area:",
                                           std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(scan_fails(config, "Area: One\nArea: Two\nx\n"), 50);
  EXPECT_EQ(console_.err(), "\n error 50: unexpected end of file in " + path_);
}

TEST_F(AreaScan, MissingNameTagEndsTheRunWithError3AndShowsTheLineAsRead) {
  EXPECT_EQ(scan_fails(make_config("====", 2, "Area:", 4), "intro\n====\r\nName: Games\r\nrest\nf\n"), 3);
  EXPECT_EQ(console_.out(), "\n reading " + path_ + " ");
  EXPECT_EQ(console_.err(), "\n error 3: invalid Area-Header: Name not found in Line 3\nName: Games\r\n");

  // This capture takes the messages of the second run, so they can be compared without those of
  // the first.
  CapturedConsole console;
  EXPECT_EQ(scan_fails(make_config("==", 1, "Area:", 2), "\n\n== Games\nf\n"), 3);
  EXPECT_EQ(console.err(), "\n error 3: invalid Area-Header: Name not found in Line 3\n== Games\n");
}

TEST_F(AreaScan, ThousandthNamedAreaEndsTheRunWithError10) {
  std::string list;
  for (int i = 1; i <= 999; ++i) list += "== A" + std::to_string(i) + "\n";
  list += "==\n";  // an empty name is no area
  // Header and tag are the same text, and NAMELINE and FILESLINE are both 1, so one line makes a
  // whole area and "== A1" gives the name A1.
  const Configuration config = make_config("==", 1, "==", 1);
  scan(config, list);
  EXPECT_EQ(result_.areas.size(), 999u);
  EXPECT_EQ(result_.areas.back().name, "A999");
  const std::string out = console_.out();
  // Only the end of the console text is compared, because the line with the empty name has put a
  // warning in front of the counts.
  EXPECT_EQ(out.substr(out.size() - counts(999, 999).size()), counts(999, 999));

  CapturedConsole console;
  result_ = ScanResult();
  EXPECT_EQ(scan_fails(config, list + "== A1000\n"), 10);
  EXPECT_EQ(console.err(), "\n error 10: too many Areas");
}

// With NAMELINE 2 and FILESLINE 4 the list must reach the fourth line of a block that has begun.
// Three lists stop at different places before that and give error 50; the last one ends right
// after the fourth line and is accepted.
TEST_F(AreaScan, FileEndingInsideAHeaderBlockEndsTheRunWithError50) {
  const char* const lists[] = {
      "====\n",                 // before the name line
      "text\n====\nArea: A\n",  // after the name line
      "====\nArea: A\n-\n",     // before the first file line
  };
  for (const char* list : lists) {
    CapturedConsole console;
    result_ = ScanResult();
    EXPECT_EQ(scan_fails(make_config("====", 2, "Area:", 4), list), 50) << list;
    EXPECT_EQ(console.err(), "\n error 50: unexpected end of file in " + path_) << list;
  }
  CapturedConsole console;
  result_ = ScanResult();
  scan(make_config("====", 2, "Area:", 4), "====\nArea: A\n-\nfirst file line\n");
  EXPECT_EQ(areas(), (std::vector<Area>{{"A", "_group undefined", 0}}));
}

TEST_F(AreaScan, LongLinesCountAsSeveralLinesAndEachPieceIsTested) {
  scan(make_config("====", 2, "Area:", 4),
       std::string(300, 'x') + "\n"     // lines 1 and 2
       "====\n"                         // line 3, offset 301
       "Area:\n"                        // line 4: empty name
       + std::string(255, 'y') +        // line 5, offset 312
       "====\n"                         // line 6, offset 567: a header
       "Area: Cut\n"
       "-\n"
       "f\n");
  EXPECT_EQ(areas(), (std::vector<Area>{{"Cut", "_group undefined", 567}}));
  EXPECT_EQ(console_.out(),
            "\n reading " + path_ + " \n Warning: empy Areaname in Line 4 " + counts(1, 1));
}

// Headers and names are compared with the text up to the first NUL, so "====" still starts an area
// and the name is "N". Offsets go on counting the hidden bytes: 4 + 10 + 11 + 2 + 2 gives 29 for
// the second header. The first line begins with a NUL and counts as empty text.
TEST_F(AreaScan, NulBytesCutTheTextButNotTheOffsets) {
  scan(make_config("====", 2, "Area:", 4),
       std::string("\0\0\0\n", 4) +              // 0
           std::string("====\0junk\n", 10) +     // 4: still a header
           std::string("Area: N\0ul\n", 11) +    // 14
           "-\n"                                 // 25
           "f\n"                                 // 27
           "====\n"                              // 29
           "Area: Z\n"
           "-\n"
           "f\n");
  EXPECT_EQ(areas(), (std::vector<Area>{{"N", "_group undefined", 4}, {"Z", "_group undefined", 29}}));
}

#ifndef _WIN32  // Windows has no named pipes in the file system
TEST_F(AreaScan, ListWithoutPositionsEndsTheRunWithError108) {
  const std::string path = dir_.file("pipe");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // Opening a pipe for writing waits until someone opens it for reading, so the writer needs a
  // thread of its own; in this thread the test would hang before it opened the list.
  std::thread writer([&] {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fputs("intro\n====\nArea: A\n-\nf\n", file);
    std::fclose(file);
  });
  const std::optional<int> code = exit_code_of([&] {
    open_file_list(path, reader_, result_);
    scan_file_list(make_config("====", 2, "Area:", 4), reader_, result_);
  });
  // The thread has to be joined before the test ends: it uses path by reference, and destroying a
  // thread that is still joinable ends the program. A pipe has no file position, which is why
  // ESPIPE is expected.
  writer.join();
  EXPECT_EQ(code, 108);
  EXPECT_EQ(console_.err(), "\n error 108: cannot get filepos in " + path + "\n " + std::strerror(ESPIPE) + "\n");
}
#endif

#ifndef _WIN32  // Windows cannot open a folder as a file: the run ends at the open instead
// On Linux a folder can be opened for reading, but reading from it fails with EISDIR. The run
// therefore gets past the open and its reading message and ends with the read error 109, not with
// 102.
TEST_F(AreaScan, ReadErrorEndsTheRunWithError109) {
  const std::string path = dir_.file("a-directory");
  std::filesystem::create_directory(path);
  const std::optional<int> code = exit_code_of([&] {
    open_file_list(path, reader_, result_);
    scan_file_list(make_config("====", 2, "Area:", 4), reader_, result_);
  });
  EXPECT_EQ(code, 109);
  EXPECT_EQ(console_.out(), "\n reading " + path + " ");
  EXPECT_EQ(console_.err(), "\n error 109: error reading file " + path + "\n " + std::strerror(EISDIR) + "\n");
}
#endif

// ---------------------------------------------------------------- opening the file list

struct OpenCase {
  const char* label;
  std::vector<std::string> files;  // created in the scratch directory
  std::string typed;
  std::string path;      // the file-list path, relative to the scratch directory
  std::string basePath;  // likewise
};

// The name as typed is tried first, and ".lst" is appended only if that does not open. The base
// path loses only what follows the last dot, so "a.b.c" gives "a.b", and a dot in a folder name is
// left alone: the file there has no extension to cut.
TEST(OpenFileList, FallsBackToLstAndCutsTheBasePathInTheLastComponentOnly) {
  const OpenCase cases[] = {
      {"as typed", {"FILES.LST"}, "FILES.LST", "FILES.LST", "FILES"},
      {"with .lst appended", {"mylist.lst"}, "mylist", "mylist.lst", "mylist"},
      {"as typed wins over .lst", {"both", "both.lst"}, "both", "both", "both"},
      {"no dot at all", {"files"}, "files", "files", "files"},
      {"last dot counts", {"a.b.c"}, "a.b.c", "a.b.c", "a.b"},
      {"dot in a directory name", {"ann.lee/files"}, "ann.lee/files", "ann.lee/files", "ann.lee/files"},
      {"dot in a directory, .lst appended", {"ann.lee/files.lst"}, "ann.lee/files", "ann.lee/files.lst",
       "ann.lee/files"},
  };
  for (const OpenCase& c : cases) {
    ScratchDir dir;
    // The folder is made for every case, since dir.write is given names inside it as well as plain
    // ones.
    std::filesystem::create_directory(dir.file("ann.lee"));
    for (const std::string& name : c.files) dir.write(name, "x\n");
    FileListReader reader;
    ScanResult result;
    open_file_list(dir.file(c.typed), reader, result);
    EXPECT_EQ(result.fileListPath, dir.file(c.path)) << c.label;
    EXPECT_EQ(result.basePath, dir.file(c.basePath)) << c.label;
    std::string_view line;
    // Reading a line shows that the reader was left open on a file that exists, not only that the
    // paths were set.
    EXPECT_EQ(reader.read_line(line), FileListReader::Result::Line) << c.label;
  }
}

// When neither name opens, the message gives both, the typed one and the one with ".lst", followed
// by the system's reason.
TEST(OpenFileList, NeitherNameOpensEndsTheRunWithError102) {
  ScratchDir dir;
  CapturedConsole console;
  FileListReader reader;
  ScanResult result;
  const std::string typed = dir.file("missing");
  EXPECT_EQ(exit_code_of([&] { open_file_list(typed, reader, result); }), 102);
  EXPECT_EQ(console.err(), "\n error 102: cannot open file " + typed + " or " + typed + ".lst\n " +
                               std::strerror(ENOENT) + "\n");
}

}  // namespace
}  // namespace zenta
