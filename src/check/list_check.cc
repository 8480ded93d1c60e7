/*
 * Reports trouble in the file list itself: an area name that comes out empty, line ends without
 * line feeds, and lines with TAB bytes or too long for IPF. check_line_ends() opens the file on
 * its own and samples its start, while check_list_lines() rereads the whole list through the
 * caller's reader and needs the finished scan's result to know where the trailer begins.
 */
#include "check/list_check.h"

#include <cstdio>
#include <vector>

#include "base/file_system.h"
#include "base/text.h"

namespace zenta {

namespace {

// The first escaped length that is reported: 256 bytes still pass, 257 do not.
constexpr std::size_t kLineLimit = 257;

/// How much of the list the line end finding looks at.
constexpr std::size_t kLineEndSample = 64 * 1024;

}  // namespace

void ScanCheck::empty_area_name(std::int64_t nameLine, std::string_view nameLineText) {
  std::string text = "the area name is empty, so the area is dropped: its lines are on no page";
  // NAMEEND right where the name begins, after blanks at most, cuts the whole name away.
  if (!layout_.nameEnd.empty()) {
    std::string_view rest = nameLineText;
    // The search for NAMEEND starts behind the tag, so that a match before or inside the tag does
    // not count.
    if (!layout_.nameTag.empty()) {
      const std::size_t tag = rest.find(layout_.nameTag);
      if (tag != std::string_view::npos) rest.remove_prefix(tag + layout_.nameTag.size());
    }
    const std::size_t end = rest.find(layout_.nameEnd);
    // With the tag "Area:" and NAMEEND "|", the line "Area:  |x" leaves "  |x": end is 2 and both
    // bytes before it are blanks, so NAMEEND gets the blame.
    if (end != std::string_view::npos && skip_blanks(rest.substr(0, end)) == end)
      text += "; NAMEEND " + in_quotes(layout_.nameEnd) + " stands where the name begins";
  }
  report_.warning({path_, nameLine}, text);
}

void check_line_ends(Report& report, const std::string& fileListPath) {
  // Only a regular file is read twice: a pipe's bytes would be gone for the scan.
  if (path_kind(fileListPath) != PathKind::Regular) return;
  std::FILE* file = open_file(fileListPath, "rb");
  if (file == nullptr) return;  // the scan reports what is wrong with the file
  std::vector<char> bytes(kLineEndSample);
  // Cut to the bytes really read, as the size then tells whether the sample reached the end of the
  // file.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  // A carriage return at the end of a full sample may have its line feed after it; at the
  // end of the file it has none.
  const bool wholeFile = bytes.size() < kLineEndSample;
  std::int64_t lineFeeds = 0;
  std::int64_t bareReturns = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') ++lineFeeds;
    if (bytes[i] != '\r') continue;
    if (i + 1 < bytes.size() ? bytes[i + 1] != '\n' : wholeFile) ++bareReturns;
  }
  // At least two bare returns are needed, and more than ten for each line feed: 30 returns with 2
  // line feeds are reported, with 3 they are not.
  if (bareReturns < 2 || 10 * lineFeeds >= bareReturns) return;
  report.warning({fileListPath, 1},
                 "the list's lines end in a carriage return only (in its first 64 KiB: " +
                     std::to_string(bareReturns) + " carriage returns without a line feed, " +
                     std::to_string(lineFeeds) +
                     " line feeds), as on classic Mac OS: the tool reads "
                     "lines up to a line feed, so it reads the list as a few long lines; "
                     "convert it first (tr '\\r' '\\n')");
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
  // The offset is taken before the read, so it is where this line starts and can be compared with
  // trailerOffset.
  while (fileList.tell(offset) && fileList.read_line(line, raw) == FileListReader::Result::Line) {
    const std::int64_t thisLine = fileLine;
    // Only a line feed moves the number on, so the pieces of a long line share one number.
    if (!raw.empty() && raw.back() == '\n') ++fileLine;
    if (leading && starts_with(line, layout.header)) leading = false;
    // An offset of 0 means no trailer here; once set, inTrailer holds to the end of the list.
    if (scan.trailerOffset > 0 && offset == scan.trailerOffset) inTrailer = true;
    if (options.lookForTabs && line.find('\t') != std::string_view::npos) {
      // A line read in pieces counts once.
      if (firstTabLines.empty() || firstTabLines.back() != thisLine) {
        ++tabLines;
        if (firstTabLines.size() < kLinesNamed) firstTabLines.push_back(thisLine);
      }
    }
    if (options.ipfLineLimit && (leading || inTrailer)) {
      const std::size_t escaped = escaped_length(line.substr(0, stripped_length(line)));
      // tooLong goes up only for a line over the limit, and goes on counting after the warnings
      // stop: 8 such lines give 5 warnings here and "3 more" after the loop.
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
    // The first counted line is also stored, so front() exists whenever tabLines is above 0.
    report.warning({path, firstTabLines.front()},
                   std::to_string(tabLines) + (tabLines == 1 ? " line holds" : " lines hold") +
                       " TAB bytes, which count as one column each without TABSIZE (try "
                       "TABSIZE = 8); lines " +
                       line_numbers(firstTabLines, tabLines));
  }
}

}  // namespace zenta
