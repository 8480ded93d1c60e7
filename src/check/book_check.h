#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "check/report.h"
#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"

namespace zenta {

/// What the findings on the IPF book as a whole need.
struct BookFacts {
  std::string systemName;  // escaped
  std::string dateText;    // not escaped yet; empty without /d or without a date
  bool split = false;
  bool omitUndefined = false;
  std::int64_t leadingLines = 0;  // lines of the list before its first header
  std::vector<AreaRecord> areas;  // in the book's order, each group's area count set
  const std::unordered_map<std::int64_t, std::int64_t>* pageLines = nullptr;  // by offset
  std::string fileListPath;
};

/// The lines of the list before the first line that starts with HEADER, as the IPF book's
/// opening section counts them.
std::int64_t count_leading_lines(const ListLayout& layout, FileListReader& fileList);

/// Goes through the book as the IPF writer will, counting its lines: a note on a title
/// longer than IPF compilers keep and on an unsplit document whose counted lines pass 6000,
/// a warning on a group section that would have no areas (error 21) and on a group whose
/// continued heading in a later file of a series is too long (error 26). Returns the names
/// of the files the book is written to.
std::vector<std::string> check_book(Report& report, const BookFacts& book,
                                    const std::string& documentName);

}  // namespace zenta
