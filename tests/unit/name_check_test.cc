/*
 * Checks the warnings that check_area_names gives about area names. report_on builds a ScanResult
 * from plain names, lets the check write through a Report into a temporary file and returns the
 * text of that file. One test tries names one at a time by kind, the other tries lists in which
 * neighbouring areas share a name.
 */
#include "check/name_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "test_support.h"

namespace zenta {
namespace {

/// The report of check_area_names on areas of these names, one header line each from
/// line 1, with the name on the header line.
std::string report_on(const std::vector<std::string>& names) {
  ScanResult scan;
  scan.fileListPath = "list.lst";
  std::int64_t line = 1;
  for (const std::string& name : names) {
    AreaRecord area;
    area.name = name;
    area.headerLine = line;
    area.nameLine = line++;
    scan.areas.push_back(area);
  }
  std::FILE* out = testing::temporary_file();
  Report report(out);
  check_area_names(report, scan);
  // After writing, the stream position is the length of the report, so an empty report gives an
  // empty string. The rewind is also needed between writing to a stream and reading from it.
  std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
  std::rewind(out);
  text.resize(std::fread(text.data(), 1, text.size(), out));
  std::fclose(out);
  return text;
}

TEST(AreaNames, NamesThatAreNoNamesAreWarnedOfByKind) {
  const struct {
    const char* name;
    const char* finding;  // nullptr: no finding
  } cases[] = {
      {"Games", nullptr},
      {"Windows 3.1 utilities", nullptr},
      {"-MBUG.050    June Catcher and related programs", nullptr},  // a header, two fields
      {"Vol. 2", nullptr},
      {"DOOM.ZIP 1.2M Doom", "1 area name looks like a file line"},
      {"386BUG.ZIP       9216  01-07-90  Tests for bugs", "1 area name looks like a file line"},
      {"049.01  1987MAY .CAT   54K   21 CD    The Catcher", "1 area name looks like a file line"},
      {"1", "1 area name is only a date or a number"},
      {"03-12-93", "1 area name is only a date or a number"},
      {"v2.1", "1 area name is only a date or a number"},
      {"#12", "1 area name is only a date or a number"},
      {"2.", nullptr},
      {"Sight & Sound |",
       "1 area name ends in a box character (\"Sight & Sound |\"; line 1): "
       "NAMEEND = | would end"},
      {"Sight & Sound \xBA", "NAMEEND = \xBA would end"},  // code page 437
      {"Caf\xC9", nullptr},  // a letter in Latin-1, a box corner in code page 437
      {"Sight & Sound \xE2\x95\x91", "NAMEEND = \xE2\x95\x91 would end"},  // UTF-8
      {"Sight & Sound \xE2\x80\x91", nullptr},  // U+2011 is no box character
  };
  // A finding is searched for as a part of the report, so a case may give only the telling words;
  // a name without a finding must leave the report empty.
  for (const auto& c : cases) {
    const std::string text = report_on({c.name});
    if (c.finding == nullptr) {
      EXPECT_EQ(text, "") << c.name;
    } else {
      EXPECT_NE(text.find(c.finding), std::string::npos) << c.name << "\n" << text;
    }
  }
}

TEST(AreaNames, OnlyAreasThatFollowOneWithTheirNameArePages) {
  EXPECT_EQ(report_on({"Games", "Tools", "Games"}), "");
  EXPECT_EQ(report_on({"Games", "Games", "Tools", "Tools", "Tools"}),
            "list.lst:2: warning: 3 areas have the name of the area before each (\"Games\", "
            "\"Tools\", \"Tools\"; lines 2, 4, 5): the list repeats its header, page by page, "
            "and each page is an area of its own\n");
}

}  // namespace
}  // namespace zenta
