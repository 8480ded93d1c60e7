/*
 * Turns the scanned areas into the pages and groups of the book, in one pass after the header
 * offsets are sorted.
 */
#include "html/book_plan.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "config/configuration.h"

namespace zenta {

BookPlan plan_book(const ScanResult& scan, bool omitUndefined) {
  // The table is in book order now; the headers' offsets still give the list's order.
  std::vector<std::int64_t> fileOrder;
  // Omitted areas are numbered too, so leaving them out changes no other page's name.
  for (const AreaRecord& area : scan.areas) fileOrder.push_back(area.headerOffset);
  std::sort(fileOrder.begin(), fileOrder.end());
  BookPlan plan;
  std::string previousGroup;
  for (const AreaRecord& area : scan.areas) {
    if (omitUndefined && area.group == kUndefinedGroup) continue;
    if (compare_nocase(previousGroup, area.group) != 0) {
      previousGroup = area.group;
      plan.groups.push_back({area.group, plan.areas.size(), 0});
    }
    // With sorted offsets 0, 500 and 900, the area at 500 has index 1, so it is number 2 and gets
    // area-002.html.
    const auto number = std::lower_bound(fileOrder.begin(), fileOrder.end(), area.headerOffset) -
                        fileOrder.begin() + 1;
    char page[32];
    std::snprintf(page, sizeof page, "area-%03d.html", static_cast<int>(number));
    plan.areas.push_back({&area, page, 0});
    ++plan.groups.back().count;
  }
  return plan;
}

}  // namespace zenta
