/*
 * Writes small file lists to a scratch folder, reads one area through AreaReader and compares the
 * calls its sink receives with the expected texts. All tests but the one for errors go through
 * read_area, which fills the layout, opens and scans the list, takes the area starts from the scan
 * and returns what a RecordingSink wrote down. The scan has to come first, since the area record
 * and the starts both come out of it. Expected places are byte offsets and line numbers in the
 * file, so a change to a list shifts those behind it. Errors leave the reading as an exception
 * thrown by RecordingHost.
 */
#include "reading/area_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/scan.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::ScratchDir;

std::string place_of(const LinePlace& place) {
  return "@" + std::to_string(place.offset) + ":" + std::to_string(place.line);
}

/// Writes down everything the reading hands on, one text per call.
class RecordingSink : public AreaSink {
 public:
  // The text is copied into the event, because read_area returns the events after the reading, and
  // the views it handed on, have ended.
  void header_line(const ReadLine& line) override {
    events.push_back("header " + std::string(line.text) + place_of(line.place));
  }
  void header_end() override { events.push_back("header end"); }
  void entry_term(const ReadLine& line, std::string_view term) override {
    events.push_back("term [" + std::string(term) + "]" + place_of(line.place));
  }
  // Follows entry_term of the same entry, when its continuation lines have been counted. An entry
  // without a description gets this call too: B.ZIP gives "description [] +0".
  void entry_description(std::string_view description, std::int64_t continuations) override {
    events.push_back("description [" + std::string(description) + "] +" +
                     std::to_string(continuations));
  }
  void other_line(const ReadLine& line) override {
    events.push_back("other [" + std::string(line.text) + "]" + place_of(line.place));
  }
  void area_end(AreaEnd how, const LinePlace& place) override {
    // Indexed by the value of AreaEnd, so the names must stay in the order of its enumerators, and
    // a new enumerator needs a name here.
    const char* names[] = {"next area", "trailer", "end of file"};
    events.push_back(std::string("end: ") + names[static_cast<int>(how)] + place_of(place));
  }

  std::vector<std::string> events;
};

/// A host that hands the error back to the test.
class RecordingHost : public ReadingHost {
 public:
  struct Failed {
    int code;
    std::string message;
  };

 protected:
  // Throwing carries control out of AreaReader::read at the point of the error, up to the test
  // that catches Failed.
  void end_reading(int code, const std::string& message) override { throw Failed{code, message}; }
};

class AreaReading : public ::testing::Test {
 protected:
  /// Scans `list` with HEADER ####, the name on line 1, files from line 3, DC 17 and, unless
  /// empty, TRAILER End; then reads area `index` of the scan into a recording sink.
  std::vector<std::string> read_area(const std::string& list, std::size_t index,
                                     const std::string& trailer = "End", int tabSize = 0,
                                     int nameLine = 1, int filesLine = 3) {
    config_.layout = ListLayout{};
    config_.layout.header = "####";
    config_.layout.nameLine = nameLine;
    config_.layout.nameLen = 20;
    config_.layout.filesLine = filesLine;
    config_.layout.descriptionColumn = 17;
    config_.layout.trailer = trailer;
    config_.layout.tabSize = tabSize;
    path_ = dir_.write("list.lst", list);
    // The fixture lives through a whole test, and a test with a table calls read_area once per
    // case, so the areas of an earlier list are dropped before the next scan.
    scan_ = ScanResult{};
    scan_.fileListPath = path_;
    reader_.open(path_);
    // The scan and the area reading share reader_, so the tab size is set before both and they see
    // the same columns.
    reader_.set_tab_size(tabSize);
    scan_file_list(config_, reader_, scan_);
    starts_ = area_starts(scan_);
    AreaReader reader(config_.layout, reader_, path_, starts_, host_);
    RecordingSink sink;
    // at() throws when the scan found fewer areas than the test asks for, which fails the test
    // instead of reading past the vector.
    reader.read(scan_.areas.at(index), sink);
    return sink.events;
  }

  // Members are destroyed in reverse order, so the scratch folder goes last, after the reader_
  // that opened a file in it.
  ScratchDir dir_;
  CapturedConsole console_;
  Configuration config_;
  FileListReader reader_;
  ScanResult scan_;
  std::vector<std::int64_t> starts_;
  RecordingHost host_;
  std::string path_;
};

// The numbers at the right are the offset and line of each text, and the expected places rely on
// them. A line end of \r\n counts as two bytes there, though neither byte is in the text handed
// on.
const std::string kList =
    "Opening text\n"                     // 0, line 1
    "#### One\n"                         // 13, line 2
    "Name     Description\r\n"           // 22, line 3
    "A.ZIP        1K first line\r\n"     // 44, line 4: a file entry
    "                second line  \r\n"  // 72, line 5: continues it
    "               |\r\n"               // 103, line 6: blanks up to DC-2, then nothing
    "\r\n"                               // 121, line 7: an empty other line
    "   \n"                              // 123, line 8: blanks only
    "REMARK: no entry\n"                 // 127, line 9: an other line
    "B.ZIP        1K \n"                 // 144, line 10: an entry without description
    "#### Two\n"                         // 161, line 11
    "Name     Description\n"             // 170, line 12
    "C.ZIP        2K " +
    std::string(239, 'c') +
    "ccc tail\n"          // 191, line 13: in two reads
    "End of the list\n";  // 455, line 14: the trailer

TEST_F(AreaReading, HandsOnEachKindOfLineWithItsPlaceInTheFile) {
  EXPECT_EQ(read_area(kList, 0), (std::vector<std::string>{
                                     "header #### One@13:2",
                                     "header Name     Description@22:3",
                                     "header end",
                                     "term [A.ZIP        1K]@44:4",
                                     "description [first line second line] +2",
                                     "other []@121:7",
                                     "other [   ]@123:8",
                                     "other [REMARK: no entry]@127:9",
                                     "term [B.ZIP        1K]@144:10",
                                     "description [] +0",
                                     "end: next area@161:11",
                                 }));
  EXPECT_EQ(scan_.areas[0].headerLine, 2);
  EXPECT_EQ(scan_.areas[1].headerLine, 11);
}

TEST_F(AreaReading, PiecesOfALongLineShareItsLineNumberAndTheTrailerEndsTheArea) {
  EXPECT_EQ(read_area(kList, 1), (std::vector<std::string>{
                                     "header #### Two@161:11",
                                     "header Name     Description@170:12",
                                     "header end",
                                     "term [C.ZIP        2K]@191:13",
                                     "description [" + std::string(239, 'c') + "] +0",
                                     "other [ccc tail]@446:13",
                                     "end: trailer@455:14",
                                 }));
}

TEST_F(AreaReading, LinesTheScanReadAsPartOfTheHeaderBlockNeverEndTheArea) {
  const struct {
    const char* label;
    int nameLine;
    int filesLine;
    std::string list;
    std::size_t area;
    std::vector<std::string> events;
  } cases[] = {
      {"HEADER and TRAILER on line FILESLINE",
       1,
       3,
       "#### One\nName\n#### Old\nA.ZIP        1K x\n#### Two\nName\nEnd of part\nEnd\n",
       0,
       {"header #### One@0:1", "header Name@9:2", "header end", "other [#### Old]@14:3",
        "term [A.ZIP        1K]@23:4", "description [x] +0", "end: next area@41:5"}},
      {"TRAILER on line FILESLINE of the last area",
       1,
       3,
       "#### One\nName\n#### Old\nA.ZIP        1K x\n#### Two\nName\nEnd of part\nEnd\n",
       1,
       {"header #### Two@41:5", "header Name@50:6", "header end", "other [End of part]@55:7",
        "end: trailer@67:8"}},
      {"HEADER before a later name line",
       3,
       2,
       "#### \n#### x\nGames\nA.ZIP        1K x\n#### \n-\nTwo\n",
       0,
       {"header ####@0:1", "header end", "other [#### x]@6:2", "other [Games]@13:3",
        "term [A.ZIP        1K]@19:4", "description [x] +0", "end: next area@37:5"}},
      {"FILESLINE 1: the header line is the first file line",
       1,
       1,
       "#### One\nA.ZIP        1K x\n#### Two\n",
       0,
       {"header end", "other [#### One]@0:1", "term [A.ZIP        1K]@9:2", "description [x] +0",
        "end: next area@27:3"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_area(c.list, c.area, "End", 0, c.nameLine, c.filesLine), c.events) << c.label;
  }
}

// An empty trailer means none, so the last line of the list becomes an other line. The end is
// placed behind the last byte, 455 + 16 = 471, on the line after the last.
TEST_F(AreaReading, WithoutATrailerTheFileEndEndsTheArea) {
  const std::vector<std::string> events = read_area(kList, 1, "");
  EXPECT_EQ(events.at(events.size() - 2), "other [End of the list]@455:14");
  EXPECT_EQ(events.back(), "end: end of file@471:15");
}

// Offsets count the bytes of the file, where a tab is one byte. With stops 8 apart, T.ZIP and two
// tabs fill 16 columns, so "desc" starts on column 17, the description column, and the term keeps
// its blanks up to column 15.
TEST_F(AreaReading, ExpandedTabsChangeTheLinesButNotTheirPlaces) {
  const std::string list =
      "#### Tabs\n"         // 0, line 1
      "\theader\n"          // 10, line 2
      "T.ZIP\t\tdesc\n"     // 18, line 3
      "\t\tmore\n"          // 30, line 4
      "#### Next\nx\nx\n";  // 37, line 5
  EXPECT_EQ(read_area(list, 0, "", 8), (std::vector<std::string>{
                                           "header #### Tabs@0:1",
                                           "header         header@10:2",
                                           "header end",
                                           "term [T.ZIP          ]@18:3",
                                           "description [desc more] +1",
                                           "end: next area@37:5",
                                       }));
}

// With FILESLINE 3 a list of one line ends inside the header lines, which is code 51. With two
// lines the header is complete and the first file line is lacking, which is code 52.
TEST_F(AreaReading, ErrorsGoToTheHostWithTheirCodes) {
  const struct {
    const char* label;
    std::string list;
    int code;
  } cases[] = {
      {"end of file in the header lines", "#### Short\n", 51},
      {"end of file at line FILESLINE", "#### Short\nheader\n", 52},
  };
  config_.layout.header = "####";
  config_.layout.filesLine = 3;
  config_.layout.descriptionColumn = 17;
  AreaRecord area;
  area.headerLine = 1;
  // No scan runs in this test, so the area record and the starts are set by hand for a single area
  // at the start of the file.
  starts_ = {0};
  for (const auto& c : cases) {
    path_ = dir_.write("list.lst", c.list);
    ASSERT_TRUE(reader_.open(path_));
    AreaReader reader(config_.layout, reader_, path_, starts_, host_);
    RecordingSink sink;
    try {
      reader.read(area, sink);
      // Reached only when read returns without an error. It records the failure and lets the next
      // case run.
      ADD_FAILURE() << c.label << ": no error";
    } catch (const RecordingHost::Failed& failed) {
      EXPECT_EQ(failed.code, c.code) << c.label;
      EXPECT_EQ(failed.message, "unexpected end of file in " + path_) << c.label;
    }
  }
}

}  // namespace
}  // namespace zenta
