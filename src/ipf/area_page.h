#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"
#include "ipf/description_buffer.h"
#include "base/output_file.h"
#include "base/text.h"

namespace zenta {

/// The description buffer's first capacity; it doubles whenever a description outgrows half.
inline constexpr std::int64_t kInitialDescriptionCapacity = 512;

/// The description buffer's capacity once the longest description so far had
/// `longestDescription` bytes.
std::int64_t description_capacity_for(std::int64_t longestDescription);

/// What an area page reports to, and asks of, whoever renders it. The document writer's
/// own pages end the run at the first error; pages rendered ahead on a worker hand their
/// errors back instead.
class PageHost {
 public:
  virtual ~PageHost() = default;
  /// Ends the page with an error (errno set for a file error) through end_page().
  [[noreturn]] void fail(int code, const std::string& message);
  /// Must throw: by default it ends the run (fatal_exit).
  virtual void end_page(int code, const std::string& message);
  /// The run's description capacity at this point, which the page's own may fall short of;
  /// `pageLongest` is the longest description of the page so far.
  virtual std::int64_t run_capacity(std::int64_t pageLongest) {
    return description_capacity_for(pageLongest);
  }
  /// The host that ends the run.
  static PageHost& ending_the_run();
};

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
  std::int64_t descriptionCapacity = kInitialDescriptionCapacity;
  PageHost* host = &PageHost::ending_the_run();
  std::int64_t longestDescription = 0;
  std::int64_t longestEscaped = 0;
  // Where the recorded areas and the trailer begin, in file order: a page's text ends before
  // the next of them, so reading need not go further ahead.
  std::vector<std::int64_t> areaStarts;
};

/// True when a line as read is a file entry for description column `dc`: byte 0 neither a
/// blank nor a line feed, bytes 12 and dc-2 blanks; positions past the line are no blanks.
bool is_file_entry(std::string_view line, std::int64_t dc);

/// Writes the start of an area's page: heading, group line and index entry.
void write_area_heading(PageContext& context, OutputFile& out, const AreaRecord& area,
                        const std::string& groupTitle);

/// Writes the rest of an area's page: its header block and its files as a definition list.
void write_area_body(PageContext& context, OutputFile& out, const AreaRecord& area);

/// Writes one area's page into `out`: heading, group line, index entry, header block and
/// its files as a definition list.
void write_area_page(PageContext& context, OutputFile& out, const AreaRecord& area,
                     const std::string& groupTitle);

}  // namespace zenta
