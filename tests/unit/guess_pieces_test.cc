// The pieces of /guess, each on a few lines of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guess/area_names.h"
#include "guess/config_text.h"
#include "guess/description_column.h"
#include "guess/groups.h"
#include "guess/header_candidates.h"
#include "guess/line_kinds.h"
#include "guess/name_field.h"
#include "guess/sample.h"
#include "guess/trailer.h"
#include "guess/trial.h"

namespace zenta {
namespace {

// One segment marked as both the start and the end of the list, so the lines count as the complete
// list and not as an excerpt.
std::vector<SampleSegment> one_segment(std::size_t lines) {
  SampleSegment segment;
  segment.endLine = lines;
  segment.atListStart = segment.atListEnd = true;
  return {segment};
}

TEST(GuessLines, EntryShape) {
  struct Case {
    const char* line;
    bool entry;
  };
  const Case cases[] = {
      {"DOOM.ZIP      1234 Shoot\r\n", true},
      {"ABCDEFGHIJKL 1234 Twelve bytes of name\r\n", true},
      {"ABCDEFGHIJKLM 123 Thirteen bytes: column 13 is taken\r\n", false},
      {" DOOM.ZIP     1234 Indented\r\n", false},
      {"> Total of 3 files\r\n", false},  // a second word before column 13
      {"CARDIAC .MWB   4K Padded to its extension\r\n", true},
      {"CARDIAC .MWBX  4K One byte too long\r\n", false},
      {"DOOM.ZIP     \r\n", false},       // nothing after the name
      {"DOOM.ZIP", false},
      // A box's side around a centred name, in CP437 and in UTF-8.
      {"\xba             Games             \xba\r\n", false},
      {"\xe2\x95\x91             Games             \xe2\x95\x91\r\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(looks_like_entry(c.line), c.entry) << c.line;
}

TEST(GuessLines, NameWidthWhereMostNamesAreLonger) {
  // A catalog number before each 8.3 name: the names end in column 20, and the header
  // lines, which pass the 12-column rule, are fewer.
  const std::vector<std::string_view> catalog = {
      "-DISK.002    Games\r\n",
      "002.01  DOOM    .COM   12K   Shoot them all\r\n",
      "002.02  TETRIS  .COM    4K   Falling blocks\r\n",
      "002.03  ADVENTUR.COM   31K   Walk and talk\r\n",
      "-DISK.001    Tools\r\n",
      "001.01  PKZIP   .EXE   41K   Packs files\r\n",
      "001.02  SD      .COM    5K   Sorted directory\r\n",
  };
  const NameWidthGuess wide = guess_name_width(catalog);
  EXPECT_EQ(wide.width, 20u);
  EXPECT_EQ(wide.shortEntries, 2);
  EXPECT_EQ(wide.fitting, 5);
  EXPECT_TRUE(looks_like_entry(catalog[1], 20));
  EXPECT_FALSE(looks_like_entry(catalog[1]));
  // 8.3 names with a few lines of text: the 12 columns stay.
  const std::vector<std::string_view> plain = {
      "Files of the Example BBS, all areas\r\n",
      "DOOM.ZIP      1234  Shoot them all\r\n",
      "TETRIS.ZIP     987  Falling blocks\r\n",
      "INVENTORY.LBR  123  A name one byte too long\r\n",
  };
  EXPECT_EQ(guess_name_width(plain).width, 12u);
  // Long names with as many headers as files: the headers, whose first word begins
  // several lines, are no file lines that a width must fit.
  const std::vector<std::string_view> unix = {
      "All areas of the board, sorted by name\n",  // prose, with blanks in many columns
      "directory /pub/amiga/util\n",
      "lha_1.50r.run          201332  LhA archiver\n",
      "ReqTools-2.2b.lha       91002  Requester library\n",
      "directory /pub/amiga/demo\n",
      "State_of_the_Art.dms   880110  Spaceballs demo\n",
      "Desert_Dream.lha       901221  Kefrens demo\n",
      "directory /pub/amiga/game\n",
      "Lemmings_Demo.dms      771002  Save the lemmings\n",
  };
  EXPECT_EQ(guess_name_width(unix).width, 20u);
}

// The title line has the shape of an entry, with Size from column 14, and is told apart by
// recurring. An indented line continues an entry when it follows one; the same kind of line after
// empty lines is Other. Lines of blanks count as Empty.
TEST(GuessLines, KindsOfLines) {
  const std::vector<std::string_view> lines = {
      "Name         Size Description\r\n",  // recurs three times: column titles
      "A.ZIP        12   First\r\n",
      "             more of it\r\n",
      "Name         Size Description\r\n",
      "\r\n",
      "   \r\n",
      "             not after an entry\r\n",
      "Name         Size Description\r\n",
      "B.ZIP        12   Second\r\n",
  };
  const std::vector<LineKind> kinds = classify_lines(lines, one_segment(lines.size()));
  const std::vector<LineKind> expected = {LineKind::Other, LineKind::Entry, LineKind::Continuation,
                                          LineKind::Other, LineKind::Empty, LineKind::Empty,
                                          LineKind::Other, LineKind::Other, LineKind::Entry};
  EXPECT_EQ(kinds, expected);
}

/// Lines of entries with descriptions from `column`, and continuation lines indented by
/// `indent` blanks.
std::vector<std::string> entry_lines(int column, int indent, int entries) {
  std::vector<std::string> lines;
  for (int i = 0; i < entries; ++i) {
    std::string line = "FILE" + std::to_string(i) + ".ZIP";
    // Pads the name to 13 bytes, which leaves column 13 blank as an entry needs.
    line.resize(13, ' ');
    line += "  1234 01-02-93";
    // The text so far is 28 bytes long, so `column` must be at least 29 or resize would cut the
    // date; from 30 on a blank separates the two.
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += "Description words\r\n";
    lines.push_back(line);
    lines.push_back(std::string(static_cast<std::size_t>(indent), ' ') + "| more words\r\n");
  }
  return lines;
}

TEST(GuessColumn, LastColumnThatTheContinuationsReach) {
  struct Case {
    int column;
    int indent;
    int expected;
  };
  // Descriptions from column 34; a '|' after 31 blanks caps the column at 33, as PCBoard
  // lists have it; with 40 blanks the entries alone decide.
  const Case cases[] = {{34, 31, 33}, {34, 40, 34}, {32, 30, 32}};
  // In the first case the '|' stands in column 32 and the guess is 33, one column further,
  // although the descriptions start at 34. In the last it stands in column 31, which still allows
  // the entries' own column 32.
  for (const Case& c : cases) {
    const std::vector<std::string> text = entry_lines(c.column, c.indent, 6);
    // These views point into `text`, which must outlive them and stay unchanged.
    const std::vector<std::string_view> lines(text.begin(), text.end());
    const std::vector<LineKind> kinds = classify_lines(lines, one_segment(lines.size()));
    const ColumnGuess guess = guess_description_column(lines, kinds);
    EXPECT_EQ(guess.column, c.expected) << c.column << " " << c.indent;
    EXPECT_EQ(guess.fitting, 6);
    EXPECT_EQ(guess.continuations, 6);
  }
}

TEST(GuessColumn, ADateAfterTheDescriptionIsNotItsStart) {
  // Every entry has a blank before column 21 and before column 40; from 40 on stand only
  // dates, so the descriptions begin at 21.
  const std::vector<std::string_view> lines = {
      "DOOM.ZIP      1234  Shoot them all     01-02-93\r\n",
      "TETRIS.ZIP     987  Falling blocks     03-04-94\r\n",
      "PAC.ZIP        321  Eat the dots       05-06-94\r\n",
      "LIST.COM      8888  Shows text         07-08-91\r\n",
  };
  const std::vector<LineKind> kinds = classify_lines(lines, one_segment(lines.size()));
  const ColumnGuess guess = guess_description_column(lines, kinds);
  EXPECT_EQ(guess.column, 21);
  EXPECT_EQ(guess.numeric, 40);
}

TEST(GuessHeader, NaturalEnds) {
  const std::vector<std::string_view> lines = {
      "-------------------\r\n",
      "  Games\r\n",
      "-----------------------------\r\n",
      "==========[ DIR-3 Files ]====\r\n",
      "==========[ DIR-4 More ]=====\r\n",
      "Area 1: Games\r\n",
      "Area 12: Tools\r\n",
      "path: \\games\r\n",
      "path: \\tools\r\n",
  };
  // Three dashes are enough to match rulers of different lengths, here 19 and 29.
  EXPECT_EQ(natural_header("-------------------", lines), "---");
  EXPECT_EQ(natural_header("==========[ DIR-", lines), "==========[");
  // "Area 1" is what "Area 1" and "Area 12" happen to share. Keeping the digit would miss an area
  // numbered 2, so the header ends before it.
  EXPECT_EQ(natural_header("Area 1", lines), "Area");
  EXPECT_EQ(natural_header("path: \\", lines), "path:");
  // The blanks in front stay, since they are part of how the line begins; the one at the end goes.
  EXPECT_EQ(natural_header("    Library ", {"    Library  1. A\r\n", "    Library 10. B\r\n"}),
            "    Library");
}

TEST(GuessName, TagAndLength) {
  // Names longer than the 80 bytes kept: NAMELEN takes 80, and the blanks before a name.
  const std::string longName = "Area: " + std::string(90, 'x') + "\r\n";
  const std::string indentedLongName = "Area:   " + std::string(90, 'y') + "\r\n";
  struct Case {
    std::vector<std::string_view> nameLines;
    std::string tag;
    int length;
  };
  const Case cases[] = {
      {{"Area: Games\r\n", "Area: Tools and more\r\n"}, "Area:", 80},
      {{"path: \\games\\arcade\r\n", "path: \\tools\r\n"}, "path:", 80},
      {{"    Library  1. Games\r\n", "    Library 19. Library tools\r\n"}, "Library", 80},
      {{"   Games   \r\n", "   Tools of the trade   \r\n"}, "", 80},
      // A box's side in the same column ends every name.
      {{"| #001 Games           |  3 Files |\r\n", "| #002 Tools           | 12 Files |\r\n"},
       "| #",
       20},
      // Decoration that follows names of different lengths: cut at a blank they share.
      {{"==[ DIR-3 Business news ]=====\r\n", "==[ DIR-4 Tools ]=============\r\n"}, "==[", 6},
      // A word that every name begins with belongs to the names, unless a number follows
      // it in all of them; centred name lines share the tag after blanks of any length.
      {{"=== Commodore Sight & Sound\r\n", "=== Commodore 64\r\n"}, "===", 80},
      {{"Main Board Directory 01 - Games\r\n", "Main Board Directory 02 - Tools\r\n"},
       "Main Board Directory",
       80},
      {{"        Directory 01 - Games\r\n", "   Directory 02 - Disk and file tools\r\n"},
       "Directory",
       80},
      // A label that ends with a colon stays in the tag; a tag that leaves only numbers
      // is none.
      {{"#### Area: Empty\r\n", "#### Area: Kinds\r\n"}, "#### Area:", 80},
      {{"Lib 12\r\n", "Lib 7\r\n"}, "", 80},
      {{"Area 1 Games\r\n", "Area 2\r\n"}, "", 80},  // a number alone in some of them
      {{longName, "Area: Games\r\n"}, "Area:", 81},
      {{indentedLongName, "Area: Games\r\n"}, "Area:", 83},
  };
  for (const Case& c : cases) {
    const NameField field = find_name_field(c.nameLines);
    EXPECT_EQ(field.tag, c.tag) << c.nameLines[0];
    EXPECT_EQ(field.length, c.length) << c.nameLines[0];
  }
}

TEST(GuessName, BoxesAsWideAsEachNameEndAtTheirBar) {
  const NameField boxed =
      find_name_field({"\xba Commodore Sight & Sound \xba\r\n", "\xba Commodore 64 \xba\r\n"});
  EXPECT_EQ(boxed.tag, "\xba");
  EXPECT_EQ(boxed.end, "\xba");
  EXPECT_EQ(boxed.longest, 23);
  // A bar that would leave only a number, or one inside a name, ends nothing.
  EXPECT_EQ(find_name_field({"| 1 |\r\n", "| 12 |\r\n"}).end, "");
  EXPECT_EQ(find_name_field({"| A | B |\r\n", "| Tools |\r\n"}).end, "");
}

TEST(GuessName, DecorationBracketsLabelsAndFieldsAroundNames) {
  struct Case {
    std::vector<std::string_view> nameLines;
    std::string tag;
    std::string end;
    int length;
    char keptBracket;
  };
  const Case cases[] = {
      // The same decoration, or a closing bracket, after a blank at every line's end.
      {{"=== Directory: Internet ===\r\n", "=== Directory: Sound ===\r\n"},
       "=== Directory:", "===", 80, 0},
      {{"[ Games ]\n", "[ Games (continued) ]\n", "[ Music ]\n"}, "[", "]", 80, 0},
      // A mixed run whose length follows the line, or a line without the run, ends
      // nothing; a run inside a name is no end either.
      {{"====[ Games ]====\n", "====[ Music and sound ]====\n"}, "====[", "", 6, 0},
      {{"*** Games ***\n", "*** Music\n"}, "***", "", 80, 0},
      {{"-- Games -- new --\n", "-- Music --\n"}, "--", "", 6, 0},
      // An opening bracket that each name's first word closes stays with the name.
      {{" [1] Communications\n", " [12] Graphics\n"}, "", "", 80, '['},
      {{"== (a) Games\n", "== (b) Tools\n"}, "==", "", 80, '('},
      {{"==[ DIR-3 Business news ]==\n", "==[ DIR-4 Tools ]==========\n"}, "==[", "", 6, 0},
      // A label in two spellings leaves its colon; without a colon there is no tag.
      {{"FILE AREA: Utilities\n", "File Area: Games\n"}, ":", "", 80, 0},
      {{"AREA: Games: Arcade\n", "Area: Games: Puzzles\n"}, ":", "", 80, 0},
      {{"VOLUME 1 - Games\n", "Volume 3 - Text\n"}, "", "", 80, 0},
      // A field after a gap of blanks in one column of every line is cut off.
      {{" Area 5  Graphics          Updated 01-12-94\n",
        " Area 16  Sound            Updated 01-10-94\n"},
       "Area", "", 12, 0},
      {{" Area 5   Graphics    Updated 01-12-94\n", " Area 16  Sound       Updated 01-10-94\n"},
       "Area", "", 13, 0},
      {{"Area: Games         Updated 01-12-94\n", "Area: Tools\n"}, "Area:", "", 80, 0},
  };
  for (const Case& c : cases) {
    const NameField field = find_name_field(c.nameLines);
    EXPECT_EQ(field.tag, c.tag) << c.nameLines[0];
    EXPECT_EQ(field.end, c.end) << c.nameLines[0];
    EXPECT_EQ(field.length, c.length) << c.nameLines[0];
    EXPECT_EQ(field.keptBracket, c.keptBracket) << c.nameLines[0];
  }
}

TEST(GuessName, WhatReadsAsAName) {
  struct Case {
    const char* name;
    bool reads;
  };
  const Case cases[] = {
      {"Games", true},          {"DIR-3", true},      {"1. ASM Utilities", true},
      {"A", true},              {"04", false},        {"03-12-93", false},
      {"v1.2", false},          {"1.2.3", false},     {"Sight & Sound \xba", false},
      {"\xb3 Games", false},    {"Games |", false},   {"Games \xe2\x95\x91", false},
      {"Caf\xc3\xa9 tools", true},
  };
  for (const Case& c : cases) EXPECT_EQ(reads_as_name(c.name), c.reads) << c.name;
}

TEST(GuessName, LinesThatDifferAndHoldLettersNameAreas) {
  EXPECT_DOUBLE_EQ(name_line_quality({"Area: Games\r\n", "Area: Tools\r\n"}), 1.0);
  EXPECT_DOUBLE_EQ(name_line_quality({"-----\r\n", "-----\r\n"}), 0.0);
  // These lines differ and hold letters, yet score 0, because the part that differs is only a
  // number.
  EXPECT_DOUBLE_EQ(name_line_quality({"Total 12\r\n", "Total 13\r\n"}), 0.0);
}

// The entry count is fixed at 1000, so 980 named entries mark the 2% limit used in the ranking
// test. scanFails keeps its default.
TrialResult trial(int named, int areas, int empty, int others, int swallowed) {
  TrialResult t;
  t.entryLines = 1000;
  t.namedEntries = named;
  t.areas = areas;
  t.emptyAreas = empty;
  t.others = others;
  t.swallowed = swallowed;
  return t;
}

TEST(GuessTrial, RankedByEntriesThenAreasThenEmptyAreasThenOtherLines) {
  const TrialResult most = trial(1000, 10, 2, 50, 0);
  const TrialResult moreAreas = trial(990, 30, 2, 50, 0);    // within 2%: more areas win
  const TrialResult fewerEmpty = trial(990, 31, 1, 50, 0);   // as many filled, fewer empty
  const TrialResult fewerOthers = trial(995, 30, 2, 10, 0);  // same areas, fewer others
  const TrialResult swallowing = trial(1000, 40, 0, 0, 3);   // 30 less: out of the tier
  const TrialResult fewer = trial(900, 50, 0, 0, 0);
  TrialResult failing = trial(1000, 60, 0, 0, 0);
  failing.scanFails = true;
  // The result holds positions in the list passed in, best first. Three swallowed lines cost 30
  // entries, so `swallowing` counts as 970, below the limit of 980, and its 40 areas do not help.
  // `failing` comes last despite having the most areas and all 1000 entries.
  const std::vector<std::size_t> order =
      rank_trials({&most, &moreAreas, &fewerEmpty, &fewerOthers, &swallowing, &fewer, &failing});
  EXPECT_EQ(order, (std::vector<std::size_t>{2, 3, 1, 0, 4, 5, 6}));
}

// The words stop before the first punctuation or digit, without the blank before it. A line that
// is indented or starts with a digit gives nothing, as its start offers no fixed word to
// recognize.
TEST(GuessTrailer, FirstWordsWithoutDigits) {
  EXPECT_EQ(trailer_words("End of list - 9 files\r\n"), "End of list");
  EXPECT_EQ(trailer_words("Total: 12 files\r\n"), "Total");
  EXPECT_EQ(trailer_words("   indented\r\n"), "");
  EXPECT_EQ(trailer_words("1530 files\r\n"), "");
}

TEST(GuessGroups, RunsOfNamesWithACommonStart) {
  // CP/M Boot joins its group although Misc stands in between, and the repeated CP/M Games is
  // listed once. Misc and Uploads share a start with nothing else and end up together in the last
  // group.
  const std::vector<GuessedGroup> groups =
      group_areas({"\\beehive", "\\beehive\\basic", "\\beehive\\zcat\\zip", "CP/M Games",
                   "CP/M Tools", "Misc", "CP/M Games", "CP/M Boot", "Uploads"});
  // Has to stop the test here, as the lines below index three groups.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].name, "\\beehive");
  EXPECT_EQ(groups[0].areas,
            (std::vector<std::string>{"\\beehive", "\\beehive\\basic", "\\beehive\\zcat\\zip"}));
  EXPECT_EQ(groups[1].name, "CP/M");
  EXPECT_EQ(groups[1].areas, (std::vector<std::string>{"CP/M Games", "CP/M Tools", "CP/M Boot"}));
  EXPECT_EQ(groups[2].name, "Other areas");
  EXPECT_EQ(groups[2].areas, (std::vector<std::string>{"Misc", "Uploads"}));
  // A folder that is an area heads the areas below it; a group of one is none.
  const std::vector<GuessedGroup> folders =
      group_areas({"/pub/games", "/pub/games/arcade", "/pub/utils", "/pub/games/board",
                   "/pub/utils/disk", "/pub/text"});
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders[0].name, "/pub/games");
  EXPECT_EQ(folders[0].areas,
            (std::vector<std::string>{"/pub/games", "/pub/games/arcade", "/pub/games/board"}));
  EXPECT_EQ(folders[1].name, "/pub/utils");
  EXPECT_EQ(folders[1].areas, (std::vector<std::string>{"/pub/utils", "/pub/utils/disk"}));
  EXPECT_EQ(folders[2].areas, (std::vector<std::string>{"/pub/text"}));
  // With no common start anywhere, there is a single group with a different name from that of the
  // leftovers.
  const std::vector<GuessedGroup> one = group_areas({"1. Games", "2. Tools"});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].name, "All areas");
}

TEST(GuessConfigText, CommentLinesFitTheReader) {
  std::string out;
  // A word of 300 bytes has no blank to break at, so it tests splitting inside a word; the control
  // bytes test replacement.
  append_comment(out, std::string(300, 'x') + " short\x1A\r\x01 end");
  std::size_t begin = 0;
  while (begin < out.size()) {
    const std::size_t end = out.find('\n', begin);
    // Without this stop a missing line feed would make `end` npos, `begin` would wrap round to 0
    // and the loop would not end.
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - begin, kLongestCommentLine);
    EXPECT_EQ(out[begin], ';');
    begin = end + 1;
  }
  // The length is given explicitly for the three bytes searched for. Each is replaced by one
  // question mark, so "short" is followed by exactly three.
  EXPECT_EQ(out.find_first_of(std::string("\x1A\r\x01", 3)), std::string::npos);
  EXPECT_NE(out.find(" short??? end\n"), std::string::npos);
}

TEST(GuessConfigText, NamesThatComeBackFromTheReader) {
  EXPECT_TRUE(survives_reader("Games"));
  EXPECT_TRUE(survives_reader(";Games"));  // indented in the section, so no comment
  EXPECT_FALSE(survives_reader("Ga\rmes"));
  EXPECT_FALSE(survives_reader("Ga\x1Ames"));
  // Area names are written indented, so a blank of the name's own could not be told from the
  // indentation.
  EXPECT_FALSE(survives_reader(" Games"));
  EXPECT_FALSE(survives_reader("Games\x01"));
}

}  // namespace
}  // namespace zenta
