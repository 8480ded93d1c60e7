#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/output_file.h"
#include "base/text.h"
#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"
#include "reading/area_reader.h"
#include "reading/reading_host.h"

namespace zenta {

/// The description buffer's first capacity; it doubles whenever a description outgrows half.
inline constexpr std::int64_t kInitialDescriptionCapacity = 512;

/// The description buffer's capacity once the longest description so far had
/// `longestDescription` bytes.
std::int64_t description_capacity_for(std::int64_t longestDescription);

/// What an area page reports to, and asks of, whoever renders it. The document writer's
/// own pages end the run at the first error; pages rendered ahead on a worker hand their
/// errors back instead.
class PageHost : public ReadingHost {
 public:
  /// The run's description capacity at this point, which the page's own may fall short of;
  /// `pageLongest` is the longest description of the page so far.
  virtual std::int64_t run_capacity(std::int64_t pageLongest) {
    return description_capacity_for(pageLongest);
  }
  /// The host that ends the run.
  static PageHost& ending_the_run();

 protected:
  /// Ends the run (fatal_exit); a host of its own must throw instead.
  void end_reading(int code, const std::string& message) override;
};

/// State the area pages share across the whole document (or one worker's part of it).
struct PageContext {
  PageContext(const ListLayout& layout, FileListReader& fileList, const std::string& fileListPath,
              const std::vector<std::int64_t>& areaStarts,
              PageHost& hostIn = PageHost::ending_the_run())
      : host(&hostIn), reader(layout, fileList, fileListPath, areaStarts, hostIn) {}

  PageHost* host;
  AreaReader reader;  // the lines of each page, and its joined descriptions
  std::int64_t lineBudget = 0;
  std::string escapedDescription;  // work area for the escaped description
  std::int64_t descriptionCapacity = kInitialDescriptionCapacity;
  std::int64_t longestDescription = 0;
  std::int64_t longestEscaped = 0;
};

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
