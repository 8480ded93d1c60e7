// The whole inference on the small lists of the /guess end-to-end cases, each showing one
// layout, and the configuration text read back by the configuration reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_reader.h"
#include "guess/config_text.h"
#include "guess/groups.h"
#include "guess/guess_run.h"
#include "guess/layout_guess.h"
#include "guess/sample.h"
#include "index/file_list.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::ScratchDir;

// Samples the list at `path` with the default limits and guesses its layout. The size for the
// sample comes from reading the whole file separately. A failed open is reported but does not stop
// the function, since ASSERT cannot be used in one that returns a value. The sample is moved to
// `sampleOut` after the guess has used it; with null it is dropped.
LayoutGuess guess_file(const std::string& path, ListSample* sampleOut = nullptr) {
  FileListReader reader;
  EXPECT_TRUE(reader.open(path)) << path;
  const std::string bytes = testing::read_file(path);
  ListSample sample = read_sample(reader, static_cast<std::int64_t>(bytes.size()), SampleLimits{});
  LayoutGuess guess = guess_layout(sample);
  if (sampleOut != nullptr) *sampleOut = std::move(sample);
  return guess;
}

// ZENTA_E2E_CASES must be defined by the build as a string literal naming the folder of the
// end-to-end cases.
std::string fixture(const std::string& name) {
  return std::string(ZENTA_E2E_CASES) + "/" + name + "/in/list.lst";
}

TEST(GuessLayout, OneLayoutPerFixture) {
  struct Case {
    const char* name;
    ListLayout layout;
    int tabSize;
    int emptyAreas;  // banners that begin like headers
  };
  const Case cases[] = {
      {"guess-layout-ruled-header-name-after-tag",
       {"====[", 2, "Area:", 80, "End of list", 4, 30},
       0,
       0},
      {"guess-layout-name-on-the-header-line", {"path:", 1, "path:", 80, "", 5, 34}, 0, 0},
      {"guess-layout-names-indented-without-a-tag", {"---", 2, "", 80, "", 5, 32}, 0, 1},
      {"guess-layout-pcboard-continuation-lines",
       {"==========[", 1, "==========[", 6, "", 4, 33},
       0,
       0},
      {"guess-layout-tab-aligned-entries", {"    Library", 1, "Library", 80, "", 3, 17}, 8, 0},
      {"guess-layout-paged-header-repeats",
       {"        EXAMPLE BOARD - FILES BY SUBJECT", 3, "Directory", 80, "", 7, 22},
       0,
       0},
      {"guess-layout-records-of-two-lines", {"Area:", 1, "Area:", 80, "", 3, 21}, 0, 0},
      {"guess-layout-date-after-the-description", {"===", 1, "===", 80, "", 3, 21}, 0, 0},
      {"guess-layout-catalog-numbers-before-the-names",
       {"-DISK.", 1, "", 80, "", 3, 30, 0, 20},
       0,
       0},
      {"guess-layout-boxes-as-wide-as-each-name",
       {"\xba Commodore", 1, "\xba", 80, "", 3, 30, 0, 0, "\xba"},
       0,
       0},
      {"guess-layout-tabs-and-headers-in-two-spellings", {"V", 1, "", 80, "", 3, 25}, 8, 0},
  };
  for (const Case& c : cases) {
    const LayoutGuess guess = guess_file(fixture(c.name));
    // Stops the test before `best` is read when nothing was found; `nearest` then tells in the
    // failure message how far the guess came.
    ASSERT_TRUE(guess.found) << c.name << ": " << guess.nearest;
    const ListLayout& layout = guess.best.layout;
    EXPECT_EQ(layout.header, c.layout.header) << c.name;
    EXPECT_EQ(layout.nameLine, c.layout.nameLine) << c.name;
    EXPECT_EQ(layout.nameTag, c.layout.nameTag) << c.name;
    EXPECT_EQ(layout.nameLen, c.layout.nameLen) << c.name;
    EXPECT_EQ(layout.trailer, c.layout.trailer) << c.name;
    EXPECT_EQ(layout.filesLine, c.layout.filesLine) << c.name;
    EXPECT_EQ(layout.descriptionColumn, c.layout.descriptionColumn) << c.name;
    EXPECT_EQ(layout.nameWidth, c.layout.nameWidth) << c.name;
    EXPECT_EQ(layout.nameEnd, c.layout.nameEnd) << c.name;
    EXPECT_EQ(guess.best.tabSize, c.tabSize) << c.name;
    EXPECT_EQ(guess.best.trial.emptyAreas, c.emptyAreas) << c.name;
  }
}

TEST(GuessLayout, AReadingThatTheListsEndWouldBreakIsNamedNotTaken) {
  // The list ends with a ruler as long as the longest: it begins like every header, and the
  // scan would end with error 50 after it, so the layout with "---" cannot be the one written.
  // (A shorter last ruler is left out by a longer HEADER.)
  ScratchDir dir;
  const std::string bytes =
      testing::read_file(fixture("guess-layout-names-indented-without-a-tag")) +
      std::string(46, '-') + "\r\n";
  // The fixture alone gives the header "---" in the test above, so the added last line is what
  // changes the result.
  const LayoutGuess guess = guess_file(dir.write("list.lst", bytes));
  ASSERT_TRUE(guess.found);
  EXPECT_NE(guess.best.layout.header, "---");
  // The refused reading is kept beside the best one, so that it can still be named. ASSERT guards
  // the reads of `blocked` below.
  ASSERT_TRUE(guess.hasBlocked);
  EXPECT_EQ(guess.blocked.layout.header, "---");
  EXPECT_TRUE(guess.blocked.trial.endsInBlock);
}

TEST(GuessLayout, ANameLineBeyondTheSampleWithoutTheTagDropsIt) {
  // The sample (the first 400 bytes and the last 100) shows "Area:" on every name line;
  // an area between them has none, which would end the scan with error 3.
  std::string list;
  // Adds one area of five lines: the header, the name line and three entries. The name line is
  // passed whole so that one area can differ from "Area: " plus its name.
  auto area = [&](const std::string& name, const std::string& nameLine) {
    list += "====[ " + name + " ]====\r\n" + nameLine + "\r\n";
    for (int i = 0; i < 3; ++i)
      list += "FILE" + std::to_string(i) + ".ZIP        12 01-02-93 About " + name + "\r\n";
  };
  area("Games", "Area: Games");
  area("Utilities", "Area: Utilities");
  area("Music and sound", "Area: Music and sound");
  // With these texts the area lies at about bytes 540 to 710 of some 1050. The first 400 bytes end
  // shortly after the name line of "Music and sound", and the last 100 begin among the entries of
  // "Fonts", so neither part of the sample shows this name line.
  area("Oddity", "Area - Oddity");
  area("Text files", "Area: Text files");
  area("Fonts", "Area: Fonts");
  ScratchDir dir;
  const std::string path = dir.write("list.lst", list);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  std::string progress;
  {
    CapturedConsole console;
    run_guess(path, out, SampleLimits{400, 100, 1});
    // Copied out while the capture still exists; the checks below run after it has ended.
    progress = console.err() + console.out();
  }
  // Besides going back to the start, this is the repositioning that C requires between writing to
  // a stream and reading from it.
  std::rewind(out);
  std::string text;
  // `c` is an int so that a byte 0xFF is not taken for EOF.
  for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(out);
  EXPECT_NE(text.find("HEADER = ====[\n"), std::string::npos) << text;
  // The leading newline ties the search to a setting at the start of a line, so a mention inside a
  // comment line does not count.
  EXPECT_EQ(text.find("\nNAMETAG = "), std::string::npos) << text;
  EXPECT_NE(text.find("; No NAMETAG: the name lines of the sample all have \"Area:\""),
            std::string::npos)
      << text;
  // Without a tag the name is the whole name line, so the areas that do have the tag keep "Area: "
  // in their names too. The two blanks are the indent of an area under its group.
  EXPECT_NE(text.find("\n  Area - Oddity\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  Area: Games\n"), std::string::npos) << text;
  // Error 3 is what a name line without the tag would cause, so its absence shows that the tag was
  // given up before it could end the run.
  EXPECT_EQ(progress.find("error 3"), std::string::npos) << progress;
}

TEST(GuessLayout, NothingToFindSaysWhatCameNearest) {
  ScratchDir dir;
  struct Case {
    std::string bytes;
    // A part of the expected message, looked for anywhere in `nearest`, so the wording around it
    // may change.
    std::string nearest;
  };
  const Case cases[] = {
      {"", "the list is empty"},
      {std::string(200, '\x01'), "binary data"},
      {"Just prose here\nand more prose\n", "no line looks like a file entry"},
  };
  for (const Case& c : cases) {
    const LayoutGuess guess = guess_file(dir.write("list.lst", c.bytes));
    EXPECT_FALSE(guess.found);
    EXPECT_NE(guess.nearest.find(c.nearest), std::string::npos) << guess.nearest;
  }
}

TEST(GuessLayout, TheConfigurationReadsBackAsGuessed) {
  ListSample sample;
  const LayoutGuess guess =
      guess_file(fixture("guess-layout-ruled-header-name-after-tag"), &sample);
  ASSERT_TRUE(guess.found);
  // The layout comes from the fixture but the names are made up, to reach the edge cases of the
  // writer. ";Specials" begins like a comment and must still come back as a name, which its indent
  // in the section makes possible.
  const std::vector<std::string> names = {"Games", ";Specials", "Ga\rmes", "Tools"};
  GuessContext context;
  context.fileListPath = "list.lst";
  const std::string text = configuration_text(guess, context, group_areas(names));
  ScratchDir dir;
  const std::string path = dir.write("zenta.cfg", text);
  // Declared outside the block so that it outlives the console capture, which is needed just for
  // the read.
  Configuration config;
  {
    CapturedConsole console;
    config = read_configuration(path);
  }
  const ListLayout& layout = config.layout;
  // Compared with the guess rather than with literals: this test is about writing and reading
  // back, and the values themselves are checked in OneLayoutPerFixture.
  EXPECT_EQ(layout.header, guess.best.layout.header);
  EXPECT_EQ(layout.nameLine, guess.best.layout.nameLine);
  EXPECT_EQ(layout.nameTag, guess.best.layout.nameTag);
  EXPECT_EQ(layout.nameLen, guess.best.layout.nameLen);
  EXPECT_EQ(layout.trailer, guess.best.layout.trailer);
  EXPECT_EQ(layout.filesLine, guess.best.layout.filesLine);
  EXPECT_EQ(layout.descriptionColumn, guess.best.layout.descriptionColumn);
  std::vector<std::string> read;
  for (const AreaDefinition& definition : config.definitions) read.push_back(definition.name);
  // The name with a carriage return is left out: the reader would drop the byte.
  EXPECT_EQ(read, (std::vector<std::string>{"Games", ";Specials", "Tools"}));
}

}  // namespace
}  // namespace zenta
