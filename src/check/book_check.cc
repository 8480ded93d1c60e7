#include "check/book_check.h"

#include "base/text.h"

namespace zenta {

namespace {

/// IPF compilers keep this much of a title.
constexpr std::size_t kTitleKept = 47;
/// Past this many counted lines a document is cut under /split even inside a group.
constexpr std::int64_t kSplitInsideGroup = 6000;
constexpr std::size_t kLineLimit = 257;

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

void check_book(Report& report, const BookFacts& book) {
  std::string title = "Filelist of  " + book.systemName;
  if (!book.dateText.empty()) {
    std::string date = book.dateText;
    if (escaped_length(date) < kLineLimit) ipf_escape(date, kLineLimit);
    title += ",  " + date;
  }
  if (title.size() > kTitleKept) {
    report.note({"zenta", 0}, "the title " + in_quotes(title) + " is " + std::to_string(title.size()) +
                                  " bytes long once escaped; IPF compilers keep only its first " +
                                  std::to_string(kTitleKept));
  }
  // The title, the opening section and the page about the tool, then the areas.
  const std::int64_t lines = 2 + 3 + book.leadingLines + 25 + book.areaLines;
  if (!book.split && lines > kSplitInsideGroup) {
    report.note({"zenta", 0}, "the document has " + std::to_string(lines) +
                                  " counted lines, more than the 6000 after which /split "
                                  "starts a new file; try /split");
  }
}

}  // namespace zenta
