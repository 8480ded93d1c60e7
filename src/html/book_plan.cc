/*
 * Turns the sorted area table into the plan of the web book. One pass drops the areas to be left
 * out, opens a group at each change of group name and names each kept area's page; the helpers
 * make the group anchors and keep them unique.
 */
#include "html/book_plan.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "config/configuration.h"

namespace zenta {

namespace {

// Runs of ASCII letters and digits are lowered and each is put after a hyphen: "Tools & Utils 2"
// gives "group-tools-utils-2". A name with no such byte gives plain "group".
std::string group_id(std::string_view name) {
  std::string id = "group";
  bool inRun = false;
  for (const char c : name) {
    const bool digit = c >= '0' && c <= '9';
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    if (!digit && !lower && !upper) {
      inRun = false;
      continue;
    }
    if (!inRun) id += '-';
    inRun = true;
    id += upper ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return id;
}

/// `id`, or the first of id-2, id-3... that no group before has.
std::string unused_id(const std::vector<BookGroup>& groups, const std::string& id) {
  auto taken = [&](const std::string& candidate) {
    return std::any_of(groups.begin(), groups.end(),
                       [&](const BookGroup& group) { return group.id == candidate; });
  };
  std::string candidate = id;
  // A third group whose name makes "group-games" gets "group-games-3".
  for (int n = 2; taken(candidate); ++n) candidate = id + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

BookPlan plan_book(const ScanResult& scan, bool omitUndefined) {
  // The table is in book order now; the headers' offsets still give the list's order.
  std::vector<std::int64_t> fileOrder;
  for (const AreaRecord& area : scan.areas) fileOrder.push_back(area.headerOffset);
  std::sort(fileOrder.begin(), fileOrder.end());
  BookPlan plan;
  std::string previousGroup;
  for (const AreaRecord& area : scan.areas) {
    if (omitUndefined && area.group == kUndefinedGroup) continue;
    if (compare_nocase(previousGroup, area.group) != 0) {
      previousGroup = area.group;
      plan.groups.push_back(
          {area.group, plan.areas.size(), 0, unused_id(plan.groups, group_id(area.group))});
    }
    // With headers at offsets 100, 500 and 900, the area at 500 gets number 2, hence
    // area-002.html. Areas left out count too, so omitting them renames no page.
    const auto number = std::lower_bound(fileOrder.begin(), fileOrder.end(), area.headerOffset) -
                        fileOrder.begin() + 1;
    char page[32];
    std::snprintf(page, sizeof page, "area-%03d.html", static_cast<int>(number));
    // The plan points into scan.areas, so that table must outlive it unchanged.
    plan.areas.push_back({&area, page, 0});
    ++plan.groups.back().count;
  }
  return plan;
}

}  // namespace zenta
