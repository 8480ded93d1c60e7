/*
 * Writes two text listings from one area table: a flat one with the total and the names, then one
 * with the names under their groups. The table is sorted in place between the two, so the first
 * must be written before the sort and the second after it.
 */
#include "index/listings.h"

#include "base/console.h"
#include "base/fatal.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/version.h"

namespace zenta {

namespace {

void write_area_listing(const ScanResult& scan, const OutputPlace& place) {
  const std::string path = place.path_for(scan.basePath + ".are");
  guard_against_input(path);
  OutputFile out;
  if (!out.open(path)) fatal_exit(222, "cannot open %s ", path.c_str());
  progress("\n creating %s", path.c_str());
  write_out(out, "%zu Areas found in %s \ncreated by ZENTA V%s\n\n", scan.areas.size(),
            scan.fileListPath.c_str(), kVersion);
  for (const AreaRecord& area : scan.areas) write_out(out, "  %s\n", area.name.c_str());
  out.close();
}

/// Writes the table, already in the book's order, group by group; each group under the
/// spelling of its first record.
void write_group_listing(const ScanResult& scan, const OutputPlace& place) {
  const std::string path = place.path_for(scan.basePath + ".txt");
  guard_against_input(path);
  OutputFile out;
  if (!out.open(path)) fatal_exit(122, "cannot open %s ", path.c_str());
  write_out(out, "Groups and Areas in %s \ncreated by ZENTA V%s", scan.fileListPath.c_str(),
            kVersion);
  progress("\n sorting Areas in Groups");

  const std::vector<AreaRecord>& areas = scan.areas;
  for (std::size_t start = 0; start < areas.size();) {
    // The group's first record tells how many records the group spans: with start 4 and a count of
    // 3, records 4 to 6 are written and the next group starts at 7. The count must be at least 1,
    // or the loop would not advance.
    const std::size_t end = start + areas[start].groupAreaCount;
    write_out(out, "\n\n   %s ", areas[start].group.c_str());
    for (std::size_t i = start; i < end; ++i) write_out(out, "\n     %s", areas[i].name.c_str());
    start = end;
  }
  out.close();
  progress("\n List of Groups and Areas written to %s", path.c_str());
}

}  // namespace

void write_listings(ScanResult& scan, const Configuration& config, const OutputPlace& place) {
  write_area_listing(scan, place);
  progress("\n sorting Groups");
  // Reorders the caller's own table, which keeps this order after the return.
  put_in_book_order(scan.areas, config);
  write_group_listing(scan, place);
}

}  // namespace zenta
