/*
 * Feeds configuration texts to read_configuration through a scratch file and checks what comes of
 * them: the settings and area definitions returned, the exact echo on the two output streams, and
 * the code when the run ends early. The fixture writes the text and keeps its path, which the
 * expected echo needs, so a read has to come before a comparison that uses the path. Reading goes
 * through the file first, keys up to a GROUPS line and then group and area names. The settings are
 * checked and echoed one after the other after that, so the echo printed before an error shows how
 * far the run came. Number parsing is also tested directly, without a file.
 */
#include "config/config_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ends_run.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::exit_code_of;
using testing::ScratchDir;

using Definitions = std::vector<std::pair<std::string, std::string>>;  // area name, group

// Flattens the definitions to name and group pairs, so that a whole list compares in one
// EXPECT_EQ. File order and duplicates are kept, hence an area listed under two groups shows up
// twice.
Definitions definitions_of(const Configuration& config) {
  Definitions result;
  for (const AreaDefinition& d : config.definitions) result.emplace_back(d.name, d.group);
  return result;
}

// The required keys, with values that a file list of the usual shape needs.
const std::string kKeys =
    "HEADER = ====\nNAMELINE = 2\nNAMELEN = 40\nFILESLINE = 4\nDESCRIPTIONCOLUMN = 31\n";

// Each test gets its own folder and console capture from here. Tests that read several texts open
// a further CapturedConsole in an inner scope, so that each comparison sees the output of a single
// run.
class ConfigurationFile : public ::testing::Test {
 protected:
  // Returns normally just when the text is accepted; texts that end the run belong in read_fails,
  // which catches the exit code.
  Configuration read(const std::string& text) {
    path_ = dir_.write("zenta.cfg", text);
    return read_configuration(path_);
  }

  // The result is an optional: one without a value equals no number, so comparing it with an error
  // code also fails if the run did not end. path_ is set before the run and stays usable in the
  // expected messages afterwards.
  std::optional<int> read_fails(const std::string& text) {
    path_ = dir_.write("zenta.cfg", text);
    return exit_code_of([&] { read_configuration(path_); });
  }

  /// The echo lines of kKeys, with the count line.
  std::string echo_of_keys(std::size_t areas) const {
    // Uses path_, so read() or read_fails() must have run before; until then it is empty and the
    // echo could not match.
    return " reading " + path_ +
           " \n area header starts with: ==== "
           "\n areaname in line: 2 "
           "\n no areanametag, areaname begins in first column"
           "\n areanamelength: 40 "
           "\n no Trailer"
           "\n files beginning in line: 4 "
           "\n file description beginning in column: 31 "
           "\n " + std::to_string(areas) + " areas defined ";
  }

  // Declared before console_ and therefore destroyed after it.
  ScratchDir dir_;
  CapturedConsole console_;
  // Path of the file written last, set by read() and read_fails(). Tests that build a path of
  // their own leave it empty.
  std::string path_;
};

TEST_F(ConfigurationFile, ReadsSettingsGroupsAndEchoesThemInOrder) {
  // The text uses the optional keys as well and mixes indented area names with group names in
  // column 1. The empty line after "Board games" is what makes "Utilities" a group; without it
  // that name would be one more area of "Games".
  const Configuration config = read(
      "; layout of the file list\n"
      "HEADER = ====\n"
      "NAMELINE = 2\n"
      "NAMETAG = Area:\n"
      "NAMELEN = 40\n"
      "FILESLINE = 4\n"
      "DESCRIPTIONCOLUMN = 31\n"
      "TRAILER = End of list\n"
      "GROUPS\n"
      "Games\n"
      "  Arcade games\n"
      "  Board games\n"
      "\n"
      "Utilities\n"
      "  Archivers\n");
  EXPECT_EQ(config.layout.header, "====");
  EXPECT_EQ(config.layout.nameLine, 2);
  EXPECT_EQ(config.layout.nameTag, "Area:");
  EXPECT_EQ(config.layout.nameLen, 40);
  EXPECT_EQ(config.layout.trailer, "End of list");
  EXPECT_EQ(config.layout.filesLine, 4);
  EXPECT_EQ(config.layout.descriptionColumn, 31);
  EXPECT_EQ(definitions_of(config),
            (Definitions{{"Arcade games", "Games"}, {"Board games", "Games"}, {"Archivers", "Utilities"}}));
  // The echo is compared as one string, so order, blanks and line feeds all count. The lines
  // follow a fixed order, not that of the file: the tag comes before the length and the trailer
  // before the files line.
  EXPECT_EQ(console_.out(), " reading " + path_ +
                                " \n area header starts with: ==== "
                                "\n areaname in line: 2 "
                                "\n areanametag: Area: "
                                "\n areanamelength: 40 "
                                "\n Trailer begins with: End of list "
                                "\n files beginning in line: 4 "
                                "\n file description beginning in column: 31 "
                                "\n 3 areas defined ");
  EXPECT_EQ(console_.err(), "");
}

// NAMETAG, TRAILER and the GROUPS section are optional: leaving them out gives empty strings and a
// count of 0, not an error.
TEST_F(ConfigurationFile, KeysWithoutGroupsDefineNoAreas) {
  const Configuration config = read(kKeys);
  EXPECT_TRUE(config.definitions.empty());
  EXPECT_EQ(config.layout.nameTag, "");
  EXPECT_EQ(config.layout.trailer, "");
  EXPECT_EQ(console_.out(), echo_of_keys(0));
}

// The line "\r\n" between the groups has to count as empty. If its carriage return stayed as text,
// "Utils" would not start a group.
TEST_F(ConfigurationFile, CrLfLineEndsReadLikeLineFeeds) {
  const Configuration config = read(
      "HEADER = ====\r\nNAMELINE = 2\r\nNAMETAG = Area:\r\nNAMELEN = 40\r\nFILESLINE = 4\r\n"
      "DESCRIPTIONCOLUMN = 31\r\nGROUPS\r\nGames\r\n  Arcade\r\n\r\nUtils\r\n  Zip\r\n");
  EXPECT_EQ(config.layout.header, "====");
  EXPECT_EQ(config.layout.nameTag, "Area:");
  EXPECT_EQ(definitions_of(config), (Definitions{{"Arcade", "Games"}, {"Zip", "Utils"}}));
}

// A key counts just when its line starts in column 1 with the capital name, one blank, "=" and one
// blank, with some value left after trimming. Each line here breaks one of these conditions, so
// HEADER stays unset and the run ends with 61 although the other required keys are there.
TEST_F(ConfigurationFile, KeyTextsThatAreNotExactAreIgnored) {
  // The last forms with nothing visible after "=" fail because trailing blanks and tabs are cut
  // first: "HEADER = " becomes "HEADER =", which no longer holds the blank that the key text ends
  // with.
  const char* const lines[] = {
      "header = XX\n",  "HEADER=XX\n",    "HEADER =XX\n",   "HEADER= XX\n",
      " HEADER = XX\n", "\tHEADER = XX\n", "HEADER = \n",    "HEADER =    \n",
      "HEADER = \t\n",  ";HEADER = XX\n", "HEADERS = XX\n",
  };
  for (const char* line : lines) {
    CapturedConsole console;
    const std::string rest = "NAMELINE = 2\nNAMELEN = 40\nFILESLINE = 4\nDESCRIPTIONCOLUMN = 31\n";
    EXPECT_EQ(read_fails(line + rest), 61) << line;
    EXPECT_EQ(console.out(), " reading " + path_ + " ") << line;
    EXPECT_EQ(console.err(), "\n error 61: beginning of Area Header undefined") << line;
  }
}

TEST_F(ConfigurationFile, BlanksBeyondTheKeyTextBelongToTheValue) {
  // substr(14) cuts the first line of kKeys, "HEADER = ====" with its line feed (9 + 4 + 1 bytes),
  // which would otherwise replace the header under test. A change to that line of kKeys must
  // change this number too.
  const Configuration config = read(
      "HEADER =  ====\nNAMETAG =  Area:\nTRAILER =   End  of list   \r\n" + kKeys.substr(14));
  // One blank after "=" is part of the key text and a second one is part of the value. Leading and
  // inner blanks are kept, while trailing ones go together with the carriage return.
  EXPECT_EQ(config.layout.header, " ====");
  EXPECT_EQ(config.layout.nameTag, " Area:");
  EXPECT_EQ(config.layout.trailer, "  End  of list");
  const std::string out = console_.out();
  EXPECT_NE(out.find("\n area header starts with:  ==== \n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n areanametag:  Area: \n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n Trailer begins with:   End  of list \n"), std::string::npos) << out;
}

// A number key without a value must not be read as 0 either: NAMELINE stays 2, where a 0 would end
// the run as undefined.
TEST_F(ConfigurationFile, KeyLineWithNothingAfterTheEqualsSignKeepsTheEarlierValue) {
  const Configuration config = read(kKeys + "HEADER = \nNAMELINE = \nNAMETAG = Area:\nNAMETAG =   \n");
  EXPECT_EQ(config.layout.header, "====");
  EXPECT_EQ(config.layout.nameLine, 2);
  EXPECT_EQ(config.layout.nameTag, "Area:");
}

// kKeys sits between the two sets of lines, so NAMELEN goes from 3 to 40 to 9, and the header from
// "AAA" to "====".
TEST_F(ConfigurationFile, LastLineOfAKeyWins) {
  const Configuration config =
      read("HEADER = AAA\nNAMELEN = 3\nTRAILER = one\n" + kKeys + "NAMELEN = 9\nTRAILER = two\n");
  EXPECT_EQ(config.layout.header, "====");
  EXPECT_EQ(config.layout.nameLen, 9);
  EXPECT_EQ(config.layout.trailer, "two");
}

// One text that lacks a required setting, with the exit code and both output streams expected of
// it.
struct ValidationCase {
  const char* label;
  std::string text;
  int code;
  std::string echo;  // what follows " reading <path> " on standard output
  std::string report;
};

// The checks run in the order HEADER, NAMELINE, NAMELEN, FILESLINE, DESCRIPTIONCOLUMN and stop at
// the first setting missing, whatever the order of the lines. Each setting that passes is echoed
// before the next is checked, the optional tag and trailer included.
TEST_F(ConfigurationFile, MissingRequiredSettingsAreRefusedInOrderAfterTheEarlierEchoLines) {
  // A number that reads as 0 counts as undefined: "two" has no digits and ends with 62. Leading
  // zeros do no harm, as "0012" is echoed as 12. In the last case the GROUPS section is complete,
  // yet no count line appears, since that one comes after the checks.
  const ValidationCase cases[] = {
      {"empty file", "", 61, "", "\n error 61: beginning of Area Header undefined"},
      {"only HEADER", "HEADER = ##\n", 62, "\n area header starts with: ## ", "\n error 62: NameLine undefined"},
      {"NAMELINE without digits", "HEADER = ##\nNAMELINE = two\nNAMELEN = 5\n", 62,
       "\n area header starts with: ## ", "\n error 62: NameLine undefined"},
      {"no NAMELEN", "NAMETAG = Area:\nHEADER = ##\nNAMELINE = 1\nFILESLINE = 3\n", 64,
       "\n area header starts with: ## \n areaname in line: 1 \n areanametag: Area: ",
       "\n error 64: NameLen undefined"},
      {"no FILESLINE", "HEADER = ##\nNAMELINE = 1\nNAMELEN = 7\nTRAILER = --\nDESCRIPTIONCOLUMN = 3\n", 65,
       "\n area header starts with: ## \n areaname in line: 1 "
       "\n no areanametag, areaname begins in first column\n areanamelength: 7 "
       "\n Trailer begins with: -- ",
       "\n error 65: FilesLine undefined"},
      {"no DESCRIPTIONCOLUMN", "HEADER = ##\nNAMELINE = 1\nNAMELEN = 7\nFILESLINE = 0012\nGROUPS\nG\nA\n", 66,
       "\n area header starts with: ## \n areaname in line: 1 "
       "\n no areanametag, areaname begins in first column\n areanamelength: 7 "
       "\n no Trailer\n files beginning in line: 12 ",
       "\n error 66: DescriptionColumn undefined"},
  };
  for (const ValidationCase& c : cases) {
    CapturedConsole console;
    EXPECT_EQ(read_fails(c.text), c.code) << c.label;
    EXPECT_EQ(console.out(), " reading " + path_ + " " + c.echo) << c.label;
    EXPECT_EQ(console.err(), c.report) << c.label;
  }
}

// Only 0 marks a required number as missing; there is no lower limit, so a check for values below
// 1 would break these files.
TEST_F(ConfigurationFile, NegativeValuesAndSmallDescriptionColumnsAreAcceptedAndEchoed) {
  const Configuration config = read(
      "HEADER = ==\nNAMELINE = -3\nNAMELEN = -1\nFILESLINE = -7\nDESCRIPTIONCOLUMN = 1\n");
  EXPECT_EQ(config.layout.nameLine, -3);
  EXPECT_EQ(config.layout.nameLen, -1);
  EXPECT_EQ(config.layout.filesLine, -7);
  EXPECT_EQ(config.layout.descriptionColumn, 1);
  EXPECT_EQ(console_.out(), " reading " + path_ +
                                " \n area header starts with: == "
                                "\n areaname in line: -3 "
                                "\n no areanametag, areaname begins in first column"
                                "\n areanamelength: -1 "
                                "\n no Trailer"
                                "\n files beginning in line: -7 "
                                "\n file description beginning in column: 1 "
                                "\n 0 areas defined ");

  // The column -1 is tried apart because it is the neighbour of 0 on the other side.
  CapturedConsole again;
  EXPECT_EQ(read("HEADER = ==\nNAMELINE = 1\nNAMELEN = 1\nFILESLINE = 1\nDESCRIPTIONCOLUMN = -1\n")
                .layout.descriptionColumn,
            -1);
}

TEST_F(ConfigurationFile, NumberValuesAreClampedAndEchoedClamped) {
  // Numbers are read leniently here: blanks, a plus sign and trailing text are passed over, so "
  // +7 lines" gives 7 and a tab before "31st" gives 31. Values beyond 32 bits stop at the nearest
  // limit and do not wrap round.
  const Configuration config = read(
      "HEADER = ==\nNAMELINE =  +7 lines\nNAMELEN = 99999999999\nFILESLINE = -99999999999\n"
      "DESCRIPTIONCOLUMN = \t31st\n");
  EXPECT_EQ(config.layout.nameLine, 7);
  EXPECT_EQ(config.layout.nameLen, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
  // applied to that larger literal.
  EXPECT_EQ(config.layout.filesLine, -2147483647 - 1);
  EXPECT_EQ(config.layout.descriptionColumn, 31);
  const std::string out = console_.out();
  EXPECT_NE(out.find("\n areanamelength: 2147483647 \n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n files beginning in line: -2147483648 \n"), std::string::npos) << out;
}

// Blanks of all six kinds may come first, then at most one sign, then digits directly after it. So
// "+-3" and "- 3" give 0, the same as text without digits, and a caller cannot tell them from a
// real 0.
TEST(ParseNumber, ReadsBlanksSignAndDigitsAndIgnoresTheRest) {
  // The pairs around the limits show where clamping starts: 2147483647 is kept and 2147483648
  // gives the same result. The 29-digit values would overflow 64 bits too, so the digits cannot
  // simply be summed up and clamped at the end.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"42", 42},
      {"  42", 42},
      {"\t\v\f\r\n 7", 7},
      {"+5", 5},
      {"-5", -5},
      {"007", 7},
      {"12abc", 12},
      {"3 4", 3},
      {"1e5", 1},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"+-3", 0},
      {"- 3", 0},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999", 2147483647},
      {"99999999999999999999999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"-99999999999", -2147483647 - 1},
      {"-99999999999999999999999999999", -2147483647 - 1},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_number(text), expected) << '"' << text << '"';
}

// After the first GROUPS line key texts are plain names: "HEADER = ####" becomes a group, and
// "NAMELINE = 9" and the next "GROUPS" become its areas. The empty line then makes the last
// "GROUPS" a group with the area "Last".
TEST_F(ConfigurationFile, GroupsLineNeedsOnlyItsSixLettersAndEndsKeyReading) {
  const Configuration config = read(kKeys +
                                    "GROUPS of areas\n"
                                    "HEADER = ####\n"
                                    "NAMELINE = 9\n"
                                    "GROUPS\n"
                                    "\n"
                                    "GROUPS\n"
                                    "Last\n");
  EXPECT_EQ(config.layout.header, "====");
  EXPECT_EQ(config.layout.nameLine, 2);
  EXPECT_EQ(definitions_of(config),
            (Definitions{{"NAMELINE = 9", "HEADER = ####"}, {"GROUPS", "HEADER = ####"}, {"Last", "GROUPS"}}));
}

// One GROUPS section and the definitions expected of it, in file order.
struct GroupsCase {
  const char* label;
  std::string section;  // the lines after the GROUPS line
  Definitions expected;
};

// An empty line sets a flag that makes the next name a group, and a blank line, one that begins
// with a space, clears it again. The flag is set at the start, so the first name is normally a
// group. Thus "Arcade", empty line, blank line, "Chess" leaves Chess in the old group, and a blank
// line at the very start leaves the areas after it without a group.
TEST_F(ConfigurationFile, EmptyLinesStartANewGroupAndBlankLinesDoNot) {
  const std::string undefined = kUndefinedGroup;
  // The case with a NUL passes its length, 16 bytes, because a string made from the bare literal
  // would end at the NUL. A semicolon starts a comment in column 1 only; after blanks it is part
  // of a name.
  const GroupsCase cases[] = {
      {"empty line, then a group", "Games\nArcade\n\nUtils\nZip\n", {{"Arcade", "Games"}, {"Zip", "Utils"}}},
      {"empty then blank line: the text is an area of the first group", "Games\n  Arcade\n\n   \nChess\n",
       {{"Arcade", "Games"}, {"Chess", "Games"}}},
      {"blank line alone keeps the group", "G1\nA\n   \nG2\n", {{"A", "G1"}, {"G2", "G1"}}},
      {"empty line right after GROUPS", "\nG1\nA\n", {{"A", "G1"}}},
      {"group without areas", "G1\n\n\nG2\nA\n", {{"A", "G2"}}},
      {"area before any group", "  \nLonely\nAlso\n", {{"Lonely", undefined}, {"Also", undefined}}},
      {"comment does not end a group", "Games\nA\n;comment\nB\n", {{"A", "Games"}, {"B", "Games"}}},
      {"comment after an empty line keeps the flag", "G1\nA\n\n;comment\nG2\nB\n", {{"A", "G1"}, {"B", "G2"}}},
      {"a tab alone is an empty line", "G1\nA\n\t\nG2\nB\n", {{"A", "G1"}, {"B", "G2"}}},
      {"blank then tab is a blank line", "G1\nA\n \t\nG2\nB\n", {{"A", "G1"}, {"G2", "G1"}, {"B", "G1"}}},
      {"a NUL in column 1 makes an empty line", std::string("G1\nA\n\0junk\nG2\nB\n", 16),
       {{"A", "G1"}, {"B", "G2"}}},
      {"names are trimmed, inner blanks and case kept", "  Arcade Games  \n\t Board  GAMES \t\n   ;not a comment\n",
       {{"Board  GAMES", "Arcade Games"}, {";not a comment", "Arcade Games"}}},
      {"same area under two groups", "G1\nSame\n\nG2\nSame\n", {{"Same", "G1"}, {"Same", "G2"}}},
  };
  for (const GroupsCase& c : cases) {
    CapturedConsole console;
    // A group without areas leaves no trace in the result, since groups exist only as the second
    // half of a definition.
    EXPECT_EQ(definitions_of(read(kKeys + "GROUPS\n" + c.section)), c.expected) << c.label;
  }
}

TEST_F(ConfigurationFile, NamesLongerThan80BytesKeepTheirFirst80) {
  const std::string group(100, 'g');
  // 90 bytes, with "b" as byte 80 and "c" as byte 81, so a cut one byte early or late changes the
  // expected name.
  const std::string area = std::string(79, 'a') + "bc" + std::string(9, 'd');
  const Configuration config = read(kKeys + "GROUPS\n" + group + "\n" + area + "\n");
  EXPECT_EQ(definitions_of(config), (Definitions{{std::string(79, 'a') + "b", std::string(80, 'g')}}));
}

// The limit counts area lines; the group line "G" takes no place in it, as all 1000 areas fit
// beside it.
TEST_F(ConfigurationFile, ThousandAreaLinesFitAndTheNextEndsTheRunWithError11) {
  std::string section = "GROUPS\nG\n";
  for (int i = 1; i <= 1000; ++i) section += "Area " + std::to_string(i) + "\n";
  const Configuration config = read(kKeys + section);
  ASSERT_EQ(config.definitions.size(), 1000u);
  EXPECT_EQ(config.definitions.back().name, "Area 1000");
  EXPECT_EQ(console_.out(), echo_of_keys(1000));

  CapturedConsole console;
  EXPECT_EQ(read_fails(kKeys + section + "\n\nOther\nArea 1001\n"), 11);
  // No setting is echoed although all of them are valid: the limit is hit while the file is still
  // being read, before the settings are checked.
  EXPECT_EQ(console.out(), " reading " + path_ + " ");
  EXPECT_EQ(console.err(), "\n error 11: too many Area definitions in " + path_);
}

TEST_F(ConfigurationFile, LinesLongerThan255BytesAreReadAsSeveralLines) {
  {
    // 250 blanks and ten letters: the first read ends after "abcde".
    const Configuration config = read(kKeys + "GROUPS\nG\n" + std::string(250, ' ') + "abcdefghij\n");
    EXPECT_EQ(definitions_of(config), (Definitions{{"abcde", "G"}, {"fghij", "G"}}));
  }
  {
    // Carriage returns are dropped before the 255 bytes are counted.
    CapturedConsole console;
    // Without the two carriage returns the first 255 bytes are 250 blanks and "abcde". Had they
    // been counted, the first piece would end after "abc".
    const Configuration config =
        read(kKeys + "GROUPS\r\nG\r\n" + std::string(250, ' ') + "ab\rc\rde" + "fghij\r\n");
    EXPECT_EQ(definitions_of(config), (Definitions{{"abcde", "G"}, {"fghij", "G"}}));
  }
  {
    // 255 bytes and the line feed: the line feed alone is the next read, an empty line.
    CapturedConsole console;
    const Configuration config =
        read(kKeys + "GROUPS\nG\n" + std::string(255, 'a') + "\nNext\nArea\n");
    // The 255 letters are one area, cut to 80 bytes as a name. "Next" is a group and not an area
    // of "G" because of the empty read before it.
    EXPECT_EQ(definitions_of(config), (Definitions{{std::string(80, 'a'), "G"}, {"Area", "Next"}}));
  }
  {
    // The second piece of a long line is a line of its own: a key or a name.
    CapturedConsole console;
    // Each first piece is exactly 255 bytes: "HEADER = " with 246 letters, and ";" with 254. What
    // follows starts in column 1 of a new line, so even the rest of a comment line is read as a
    // key or, after GROUPS, as an area.
    const Configuration config = read(kKeys + "HEADER = " + std::string(246, 'x') + "NAMELINE = 7\n" + ";" +
                                      std::string(254, 'c') + "NAMELEN = 12\nGROUPS\nG\n;" +
                                      std::string(254, 'c') + "Tail\n");
    EXPECT_EQ(config.layout.header, std::string(246, 'x'));
    EXPECT_EQ(config.layout.nameLine, 7);
    EXPECT_EQ(config.layout.nameLen, 12);
    EXPECT_EQ(definitions_of(config), (Definitions{{"Tail", "G"}}));
  }
}

TEST_F(ConfigurationFile, CtrlZEndsTheFile) {
  {
    // The text before the mark still counts, even with no line feed after it, so "A" is an area
    // while "B" is not read.
    const Configuration config = read(kKeys + "GROUPS\nG\nA\x1A\nB\n");
    EXPECT_EQ(definitions_of(config), (Definitions{{"A", "G"}}));
  }
  {
    CapturedConsole console;
    // The literal is split after \x1A because "c" and "d" are hex digits and would be taken into
    // the escape. The header ends at "ab", and the NAMELINE after the mark is not seen, hence 62.
    EXPECT_EQ(read_fails("HEADER = ab\x1A" "cd\nNAMELINE = 2\nNAMELEN = 4\nFILESLINE = 4\n"), 62);
    EXPECT_EQ(console.out(), " reading " + path_ + " \n area header starts with: ab ");
    EXPECT_EQ(console.err(), "\n error 62: NameLine undefined");
  }
}

TEST_F(ConfigurationFile, NulEndsTheTextOfALine) {
  const Configuration config =
      read(std::string("HEADER = ab\0cd\n", 15) + kKeys.substr(14) + std::string("GROUPS\nG\nAre\0a\nB\n", 17));
  EXPECT_EQ(config.layout.header, "ab");
  EXPECT_EQ(definitions_of(config), (Definitions{{"Are", "G"}, {"B", "G"}}));
}

TEST_F(ConfigurationFile, MissingFileEndsTheRunWithError201AndTheSystemText) {
  const std::string path = dir_.file("nowhere.cfg");
  EXPECT_EQ(exit_code_of([&] { read_configuration(path); }), 201);
  // Nothing is echoed, as the " reading" line is printed after the file has been opened.
  EXPECT_EQ(console_.out(), "");
  EXPECT_EQ(console_.err(), "\n error 201: cannot open file " + path + " \n " + std::strerror(ENOENT) + "\n");
}

#ifndef _WIN32  // Windows cannot open a folder as a file: the run ends at the open instead
// A folder opens for reading on POSIX systems and fails at the first read with EISDIR. This
// reaches the error after the open, so here the " reading" line is already out.
TEST_F(ConfigurationFile, ReadErrorEndsTheRunWithError209) {
  const std::string path = dir_.file("a-directory");
  std::filesystem::create_directory(path);
  EXPECT_EQ(exit_code_of([&] { read_configuration(path); }), 209);
  EXPECT_EQ(console_.out(), " reading " + path + " ");
  EXPECT_EQ(console_.err(), "\n error 209: error reading file " + path + "\n " + std::strerror(EISDIR) + "\n");
}
#endif

}  // namespace
}  // namespace zenta

namespace zenta {
namespace {

/// The echo lines of kKeys without the count line, which comes after those of the new keys.
std::string echo_of_settings(const std::string& path) {
  // Takes the path as a parameter because it stands outside the fixture. Unlike echo_of_keys it
  // ends without the count, so that tests can append the lines of optional keys in between.
  return " reading " + path +
         " \n area header starts with: ==== "
         "\n areaname in line: 2 "
         "\n no areanametag, areaname begins in first column"
         "\n areanamelength: 40 "
         "\n no Trailer"
         "\n files beginning in line: 4 "
         "\n file description beginning in column: 31 ";
}

// TABSIZE is stricter than the required numbers: after leading blanks nothing but digits may
// follow, so "+8" and "8 columns" are refused where parse_number would give 8. Leading zeros are
// allowed.
TEST_F(ConfigurationFile, TabSizeTakesANumberFrom1To32AndIsEchoedAfterTheSettings) {
  const struct {
    const char* value;
    int tabSize;  // 0: error 69
  } cases[] = {
      {"8", 8},         {"1", 1},  {"32", 32},         {"  4", 4}, {"08", 8},
      {"0", 0},         {"33", 0}, {"eight", 0},       {"-8", 0},  {"+8", 0},
      {"8 columns", 0}, {"4x", 0}, {"99999999999", 0},
  };
  for (const auto& c : cases) {
    CapturedConsole console;
    const std::string text = kKeys + "TABSIZE = " + c.value + "\nGROUPS\n";
    if (c.tabSize == 0) {
      EXPECT_EQ(read_fails(text), 69) << c.value;
      EXPECT_EQ(console.err(), "\n error 69: TABSIZE must be a number from 1 to 32") << c.value;
      // The required settings are all echoed before error 69, which places the TABSIZE check after
      // theirs.
      EXPECT_EQ(console.out(), echo_of_settings(path_)) << c.value;
    } else {
      EXPECT_EQ(read(text).layout.tabSize, c.tabSize) << c.value;
      EXPECT_EQ(console.out(), echo_of_settings(path_) + "\n tab stops every " +
                                   std::to_string(c.tabSize) + " columns \n 0 areas defined ")
          << c.value;
    }
  }
}

TEST_F(ConfigurationFile, WithoutTabSizeTabsStayAndNothingMoreIsEchoed) {
  // 0 stands for a key that was not given; a written "0" is refused, so the two cannot be
  // confused.
  EXPECT_EQ(read(kKeys).layout.tabSize, 0);
  EXPECT_EQ(console_.out(), echo_of_keys(0));
  // Trimmed, a key line with nothing after its "=" is no key line, as for every key.
  CapturedConsole again;
  EXPECT_EQ(read(kKeys + "TABSIZE = \n").layout.tabSize, 0);
  EXPECT_EQ(again.out(), echo_of_keys(0));
}

TEST_F(ConfigurationFile, NameWidthTakesANumberFrom1To250AndIsEchoedAfterOrder) {
  const struct {
    const char* value;
    int nameWidth;  // 0: error 73
  } cases[] = {
      {"20", 20}, {"1", 1},  {"250", 250}, {"  31", 31},  {"012", 12},       {"0", 0},
      {"251", 0}, {"-5", 0}, {"+20", 0},   {"twenty", 0}, {"20 columns", 0}, {"99999999999", 0},
  };
  for (const auto& c : cases) {
    CapturedConsole console;
    // ORDER is set so that its echo line shows the sequence: it is printed even when NAMEWIDTH is
    // refused, so NAMEWIDTH is checked after it.
    const std::string text = kKeys + "NAMEWIDTH = " + c.value + "\nORDER = list\nGROUPS\n";
    // The path is known once the file is written.
    auto settings = [&] { return echo_of_settings(path_) + "\n order of groups and areas: list "; };
    if (c.nameWidth == 0) {
      EXPECT_EQ(read_fails(text), 73) << c.value;
      EXPECT_EQ(console.err(), "\n error 73: NAMEWIDTH must be a number from 1 to 250") << c.value;
      EXPECT_EQ(console.out(), settings()) << c.value;
    } else {
      const Configuration config = read(text);
      EXPECT_EQ(config.layout.nameWidth, c.nameWidth) << c.value;
      // A width that is set is used unchanged, also below the default of 12: "1" gives 1.
      EXPECT_EQ(entry_name_width(config.layout), c.nameWidth) << c.value;
      EXPECT_EQ(console.out(), settings() + "\n file names up to " + std::to_string(c.nameWidth) +
                                   " columns \n 0 areas defined ")
          << c.value;
    }
  }
}

TEST_F(ConfigurationFile, NameEndIsKeptAsWrittenAndEchoedAfterNameWidth) {
  CapturedConsole console;
  // TABSIZE, ORDER, NAMEWIDTH and NAMEEND are echoed in this order whatever their lines' order.
  const Configuration config = read(kKeys +
                                    "NAMEEND =  | \nNAMEWIDTH = 20\nORDER = name\n"
                                    "TABSIZE = 8\nGROUPS\n");
  // The blank after "|" is trimmed off with the line end, so of " | " the value keeps " |".
  EXPECT_EQ(config.layout.nameEnd, " |");  // the blank after "= " belongs to the value
  EXPECT_EQ(console.out(), echo_of_settings(path_) +
                               "\n tab stops every 8 columns "
                               "\n order of groups and areas: name "
                               "\n file names up to 20 columns "
                               "\n areaname ends before:  | "
                               "\n 0 areas defined ");
}

TEST_F(ConfigurationFile, WithoutNameWidthAndNameEndEntriesKeep12ColumnsAndNothingIsEchoed) {
  CapturedConsole console;
  // Trimmed, a key line with nothing after its "=" is no key line.
  const Configuration config = read(kKeys + "NAMEWIDTH = \nNAMEEND =   \n");
  EXPECT_EQ(config.layout.nameWidth, 0);
  // The layout keeps 0 for "not given", and entry_name_width turns that into 12. Code that needs
  // the width should ask this function and not read nameWidth itself.
  EXPECT_EQ(entry_name_width(config.layout), 12);
  EXPECT_EQ(config.layout.nameEnd, "");
  EXPECT_EQ(console.out(), echo_of_settings(path_) + "\n 0 areas defined ");
}

// The range is checked on the final value, after all lines are read: 99 followed by 4 passes,
// while 4 followed by 99 ends the run.
TEST_F(ConfigurationFile, LastTabSizeLineWins) {
  CapturedConsole console;
  EXPECT_EQ(read(kKeys + "TABSIZE = 99\nTABSIZE = 4\n").layout.tabSize, 4);
  CapturedConsole again;
  EXPECT_EQ(read_fails(kKeys + "TABSIZE = 4\nTABSIZE = 99\n"), 69);
}

}  // namespace
}  // namespace zenta
