#include "check/book_check.h"

#include <cstdio>
#include <set>
#include <string_view>

#include "base/text.h"

namespace zenta {

namespace {

/// IPF compilers keep this much of a title.
constexpr std::size_t kTitleKept = 47;
/// A new file of a /split series starts at a change of group past this many counted lines,
/// and inside a group past the second.
constexpr std::int64_t kSplitAtGroupChange = 4500;
constexpr std::int64_t kSplitInsideGroup = 6000;
constexpr std::size_t kLineLimit = 257;
/// Added to a group's name in the heading of a later file of the series that goes on with
/// the group, the same in every later file.
constexpr std::string_view kContinued = " (Part 2)";

std::string series_name(int part) {
  char name[32];
  std::snprintf(name, sizeof name, "zenta%02d.ipf", part);
  return name;
}

/// A group whose name fits a heading can still be too long for the heading of its
/// continuation; a name too long for its first heading has a warning of its own.
void check_continued_title(Report& report, const BookFacts& book, const AreaRecord& area,
                           const std::string& file) {
  const std::size_t name = escaped_length(area.group);
  const std::size_t title = name + escaped_length(kContinued);
  if (name >= kLineLimit || title < kLineLimit) return;
  report.warning({book.fileListPath, area.headerLine},
                 "the group title " + in_quotes(area.group + std::string(kContinued)) +
                     " that goes on with the group in " + file + " is " + std::to_string(title) +
                     " bytes long once escaped for IPF (256 at most): the run would end with "
                     "error 26");
}

}  // namespace

std::int64_t count_leading_lines(const ListLayout& layout, FileListReader& fileList) {
  fileList.seek(0);
  std::int64_t lines = 0;
  std::string_view line;
  while (fileList.read_line(line) == FileListReader::Result::Line &&
         !starts_with(line, layout.header))
    ++lines;
  return lines;
}

std::vector<std::string> check_book(Report& report, const BookFacts& book,
                                    const std::string& documentName) {
  std::string title = "Filelist of  " + book.systemName;
  if (!book.dateText.empty()) {
    std::string date = book.dateText;
    if (escaped_length(date) < kLineLimit) ipf_escape(date, kLineLimit);
    title += ",  " + date;
  }
  if (title.size() > kTitleKept) {
    report.note({"zenta", 0}, "the title " + in_quotes(title) + " is " +
                                  std::to_string(title.size()) +
                                  " bytes long once escaped; IPF compilers keep only its first " +
                                  std::to_string(kTitleKept));
  }

  // The title, the opening section and the page about the tool; then area by area, as the
  // document writer counts them.
  std::vector<std::string> files = {book.split ? series_name(1) : documentName};
  std::int64_t lines = 2 + 3 + book.leadingLines + 25;
  std::string previousGroup;
  bool reported21 = false;
  std::set<std::string> continuedGroups;  // case-folded, each one's title checked once
  for (const AreaRecord& area : book.areas) {
    if (book.omitUndefined && area.group == kUndefinedGroup) continue;
    const bool groupChanged = compare_nocase(previousGroup, area.group) != 0;
    bool continued = false;
    if (book.split && (groupChanged || lines > kSplitInsideGroup) && lines > kSplitAtGroupChange) {
      continued = !groupChanged;
      files.push_back(series_name(static_cast<int>(files.size()) + 1));
      lines = 2;
    }
    if (groupChanged || continued) {
      previousGroup = area.group;
      lines += 2;
      if (continued && continuedGroups.insert(folded_case(area.group)).second)
        check_continued_title(report, book, area, files.back());
      if (!continued) {
        if (area.groupAreaCount == 0 && !reported21) {
          // Under /nu: a group that differs from _group undefined only in letter case,
          // whose first area in the book is one of _group undefined.
          report.warning({book.fileListPath, area.headerLine},
                         "the group section of " + in_quotes(area.group) +
                             " would list no area: its first area in the book is one of " +
                             kUndefinedGroup +
                             ", which /nu leaves out; the run would end "
                             "with error 21");
          reported21 = true;
        }
        lines += 3 + area.groupAreaCount + 1;
      }
    }
    const auto page = book.pageLines->find(area.headerOffset);
    if (page != book.pageLines->end()) lines += page->second;
  }
  if (!book.split && lines > kSplitInsideGroup) {
    report.note({"zenta", 0}, "the document has " + std::to_string(lines) +
                                  " counted lines, more than the 6000 after which /split "
                                  "starts a new file; try /split");
  }
  return files;
}

}  // namespace zenta
