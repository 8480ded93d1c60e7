#pragma once

#include <cstdint>
#include <string>

#include "check/report.h"
#include "config/configuration.h"
#include "index/file_list.h"

namespace zenta {

/// What the notes on the IPF book as a whole need.
struct BookFacts {
  std::string systemName;  // escaped
  std::string dateText;    // not escaped yet; empty without /d or without a date
  bool split = false;
  std::int64_t leadingLines = 0;  // lines of the list before its first header
  std::int64_t areaLines = 0;     // counted lines of the group sections and area pages
};

/// The lines of the list before the first line that starts with HEADER, as the IPF book's
/// opening section counts them.
std::int64_t count_leading_lines(const ListLayout& layout, FileListReader& fileList);

/// Notes on the book: a title longer than IPF compilers keep, and an unsplit document whose
/// counted lines pass 6000.
void check_book(Report& report, const BookFacts& book);

}  // namespace zenta
