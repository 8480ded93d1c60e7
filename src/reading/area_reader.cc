/*
 * Gathers the sorted offsets that bound the areas, and sets up a reader that borrows them; read()
 * passes that reader on to read_area(), which does the line work.
 */
#include "reading/area_reader.h"

#include <algorithm>
#include <cstdlib>

#include "reading/area_pass.h"

namespace zenta {

void ReadingHost::fail(int code, const std::string& message) {
  end_reading(code, message);
  std::abort();  // end_reading() throws; a host that returned would leave the reading half done
}

std::vector<std::int64_t> area_starts(const ScanResult& scan) {
  std::vector<std::int64_t> starts;
  starts.reserve(scan.areas.size() + 1);
  for (const AreaRecord& area : scan.areas) starts.push_back(area.headerOffset);
  // A trailer offset of 0 or less counts as no trailer and adds no bound.
  if (scan.trailerOffset > 0) starts.push_back(scan.trailerOffset);
  // Puts the trailer's offset in its place, whatever order the areas came in.
  std::sort(starts.begin(), starts.end());
  return starts;
}

AreaReader::AreaReader(const ListLayout& layout, FileListReader& fileList,
                       const std::string& fileListPath, const std::vector<std::int64_t>& areaStarts,
                       ReadingHost& host)
    : layout_(layout),
      fileList_(fileList),
      fileListPath_(fileListPath),
      areaStarts_(areaStarts),
      host_(&host) {}

void AreaReader::read(const AreaRecord& area, AreaSink& sink) {
  read_area(*this, area, sink);
}

}  // namespace zenta
