#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "index/area_table.h"

namespace zenta {

/// An area as the web book shows it.
struct BookArea {
  const AreaRecord* record = nullptr;
  std::string page;        // area-NNN.html, NNN its number in the area listing
  std::int64_t files = 0;  // its file entries, once its page is written
};

/// A group of the contents: its title and its areas, a run of the plan's areas.
struct BookGroup {
  std::string title;  // the group's name as its first area has it (bytes of the list or the
                      // configuration)
  std::size_t first = 0;
  std::size_t count = 0;
  std::string id;  // its anchor on the contents page, made of its name: stays while it does
};

/// The web book's areas in book order and the groups they form.
struct BookPlan {
  std::vector<BookArea> areas;
  std::vector<BookGroup> groups;
};

/// Plans the book from the area table in book order: every area but those of
/// "_group undefined" under /nu, a new group wherever the group's name changes (letter case
/// of a-z aside), as the IPF book has its chapters; each page named by the area's place in
/// the file list, so links to it stay when the order changes.
BookPlan plan_book(const ScanResult& scan, bool omitUndefined);

}  // namespace zenta
