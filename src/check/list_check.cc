/*
 * Reports on the lines of the list itself. ScanCheck is called while the scan runs;
 * check_list_lines needs the finished scan, for the trailer's offset, and then reads the list
 * again. Long lines are reported as they are met, lines with TABs in one warning after the loop.
 */
#include "check/list_check.h"

#include <vector>

#include "base/text.h"

namespace zenta {

namespace {

// The first length that is too long: 256 bytes pass, 257 do not.
constexpr std::size_t kLineLimit = 257;

}  // namespace

void ScanCheck::empty_area_name(std::int64_t nameLine) {
  report_.warning({path_, nameLine},
                  "the area name is empty, so the area is dropped: its lines are on no page");
}

void check_list_lines(Report& report, const ListLayout& layout, FileListReader& fileList,
                      const ScanResult& scan, const ListPassOptions& options) {
  const std::string& path = scan.fileListPath;
  fileList.seek(0);
  std::string_view line;
  std::string_view raw;
  std::int64_t fileLine = 1;
  std::int64_t tabLines = 0;
  std::int64_t tooLong = 0;
  std::vector<std::int64_t> firstTabLines;
  bool leading = true;
  bool inTrailer = false;
  std::int64_t offset = 0;
  // tell comes before the read, so offset is where the line starts and can be compared with
  // trailerOffset.
  while (fileList.tell(offset) && fileList.read_line(line, raw) == FileListReader::Result::Line) {
    const std::int64_t thisLine = fileLine;
    // Only a piece that ends the line moves the number on, so all pieces of a long line share it.
    if (!raw.empty() && raw.back() == '\n') ++fileLine;
    // Cleared before the length test, so the first header line is no longer opening text.
    if (leading && starts_with(line, layout.header)) leading = false;
    if (scan.trailerOffset > 0 && offset == scan.trailerOffset) inTrailer = true;
    if (options.lookForTabs && line.find('\t') != std::string_view::npos) {
      // A line read in pieces counts once.
      if (firstTabLines.empty() || firstTabLines.back() != thisLine) {
        ++tabLines;
        if (firstTabLines.size() < kLinesNamed) firstTabLines.push_back(thisLine);
      }
    }
    if (options.ipfLineLimit && (leading || inTrailer)) {
      // Only the stripped part is measured, in its escaped form.
      const std::size_t escaped = escaped_length(line.substr(0, stripped_length(line)));
      // Every long line is counted, but only the first kLinesNamed are written. Eight of them give
      // five warnings here and "3 more lines" after the loop.
      if (escaped >= kLineLimit && ++tooLong <= static_cast<std::int64_t>(kLinesNamed)) {
        report.warning({path, thisLine},
                       std::string("this line of the ") + (leading ? "opening text" : "trailer") +
                           " is " + std::to_string(escaped) +
                           " bytes long once escaped for IPF (256 at most): the run would "
                           "end with error 26");
      }
    }
  }
  if (tooLong > static_cast<std::int64_t>(kLinesNamed)) {
    report.warning({path, 0}, std::to_string(tooLong - static_cast<std::int64_t>(kLinesNamed)) +
                                  " more lines of the opening text and the trailer are too "
                                  "long once escaped for IPF: the run would end with error 26");
  }
  if (tabLines > 0) {
    report.warning({path, firstTabLines.front()},
                   std::to_string(tabLines) + (tabLines == 1 ? " line holds" : " lines hold") +
                       " TAB bytes, which count as one column each without TABSIZE (try "
                       "TABSIZE = 8); lines " +
                       line_numbers(firstTabLines, tabLines));
  }
}

}  // namespace zenta
