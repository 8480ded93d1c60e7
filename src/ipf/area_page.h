#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"
#include "ipf/description_buffer.h"
#include "run/output_file.h"
#include "run/text.h"

namespace zenta {

/// State the area pages share across the whole document.
struct PageContext {
  PageContext(const ListLayout& layoutIn, FileListReader& fileListIn, const std::string& pathIn)
      : layout(layoutIn), fileList(fileListIn), fileListPath(pathIn) {}

  const ListLayout& layout;
  FileListReader& fileList;
  const std::string& fileListPath;
  std::int64_t lineBudget = 0;
  DescriptionBuffer description;   // the description buffer's content
  std::string escapedDescription;  // work area for the escaped description
  std::int64_t descriptionCapacity = 512;
  std::int64_t longestDescription = 0;
  std::int64_t longestEscaped = 0;
  // Where the recorded areas and the trailer begin, in file order: a page's text ends before
  // the next of them, so reading need not go further ahead.
  std::vector<std::int64_t> areaStarts;
};

/// True when a line as read is a file entry for description column `dc`: byte 0 neither a
/// blank nor a line feed, bytes 12 and dc-2 blanks; positions past the line are no blanks.
bool is_file_entry(std::string_view line, std::int64_t dc);

/// Writes one area's page into `out`: heading, group line, index entry, header block and
/// its files as a definition list.
void write_area_page(PageContext& context, OutputFile& out, const AreaRecord& area,
                     const std::string& groupTitle);

}  // namespace zenta
