#include "html/book_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace zenta {
namespace {

/// "page name group-title" for every area of the plan, group by group.
std::string describe(const BookPlan& plan) {
  std::string text;
  for (const BookGroup& group : plan.groups) {
    text += (text.empty() ? "[" : " [") + group.title + "]";
    for (std::size_t i = group.first; i < group.first + group.count; ++i)
      text += " " + plan.areas[i].page + ":" + plan.areas[i].record->name;
  }
  return text;
}

TEST(BookPlan, PagesAreNumberedInListOrderAndGroupsFollowTheBookOrder) {
  ScanResult scan;
  // In book order, as the listings leave the table; the offsets give the list's order.
  scan.areas = {{"Chess", "Games", 300, 2},
                {"Go", "GAMES", 100, 0},
                {"Utils", "Tools", 200, 1},
                {"New", "_group undefined", 400, 2},
                {"Old", "_group undefined", 50, 0}};
  EXPECT_EQ(describe(plan_book(scan, false)),
            "[Games] area-004.html:Chess area-002.html:Go [Tools] area-003.html:Utils "
            "[_group undefined] area-005.html:New area-001.html:Old");
  EXPECT_EQ(describe(plan_book(scan, true)),
            "[Games] area-004.html:Chess area-002.html:Go [Tools] area-003.html:Utils");
}

// A group's anchor comes from its name alone, so links to it stay while the other groups
// change; names that give the same anchor are told apart in book order.
TEST(BookPlan, GroupIdsAreMadeOfTheirNamesAndNeverRepeat) {
  ScanResult scan;
  scan.areas = {{"a", "OS/2 Software", 100, 1}, {"b", "os-2 software!", 200, 1},
                {"c", "Gr\xC3\xBC\xC3\x9F" "e 2", 300, 1}, {"d", "", 400, 1},
                {"e", "\xE2\x95\x90", 500, 1},       {"f", "OS 2 Software 2", 600, 1},
                {"g", "_group undefined", 700, 1}};
  std::string ids;
  for (const BookGroup& group : plan_book(scan, false).groups) ids += group.id + " ";
  EXPECT_EQ(ids,
            "group-os-2-software group-os-2-software-2 group-gr-e-2 group group-2 "
            "group-os-2-software-2-2 group-group-undefined ");
}

}  // namespace
}  // namespace zenta
