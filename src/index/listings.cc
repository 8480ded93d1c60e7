#include "index/listings.h"

#include <algorithm>

#include "base/console.h"
#include "base/fatal.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/version.h"

namespace zenta {

bool group_orders_before(const AreaRecord& a, const AreaRecord& b) {
  return compare_nocase(a.group, b.group) < 0;
}

bool name_orders_before(const AreaRecord& a, const AreaRecord& b) {
  return compare_nocase(a.name, b.name) < 0;
}

namespace {

void write_area_listing(const ScanResult& scan) {
  const std::string path = scan.basePath + ".are";
  guard_against_input(path);
  OutputFile out;
  if (!out.open(path)) fatal_exit(222, "cannot open %s ", path.c_str());
  progress("\n creating %s", path.c_str());
  write_out(out, "%zu Areas found in %s \ncreated by ZENTA V%s\n\n", scan.areas.size(),
            scan.fileListPath.c_str(), kVersion);
  for (const AreaRecord& area : scan.areas) write_out(out, "  %s\n", area.name.c_str());
  out.close();
}

void write_group_listing(ScanResult& scan) {
  const std::string path = scan.basePath + ".txt";
  guard_against_input(path);
  OutputFile out;
  if (!out.open(path)) fatal_exit(122, "cannot open %s ", path.c_str());
  write_out(out, "Groups and Areas in %s \ncreated by ZENTA V%s", scan.fileListPath.c_str(),
            kVersion);
  progress("\n sorting Areas in Groups");

  // A group is a run of records whose group equals the run's first group, letter case of
  // a-z aside; within it the areas are put in name order before the group is written.
  std::vector<AreaRecord>& areas = scan.areas;
  std::size_t start = 0;
  while (start < areas.size()) {
    std::size_t end = start + 1;
    while (end < areas.size() && compare_nocase(areas[start].group, areas[end].group) == 0) ++end;
    std::stable_sort(areas.begin() + static_cast<std::ptrdiff_t>(start),
                     areas.begin() + static_cast<std::ptrdiff_t>(end), name_orders_before);
    areas[start].groupAreaCount = static_cast<std::uint32_t>(end - start);
    write_out(out, "\n\n   %s ", areas[start].group.c_str());
    for (std::size_t i = start; i < end; ++i) write_out(out, "\n     %s", areas[i].name.c_str());
    start = end;
  }
  out.close();
  progress("\n List of Groups and Areas written to %s", path.c_str());
}

}  // namespace

void write_listings(ScanResult& scan) {
  write_area_listing(scan);
  progress("\n sorting Groups");
  std::stable_sort(scan.areas.begin(), scan.areas.end(), group_orders_before);
  write_group_listing(scan);
}

}  // namespace zenta
