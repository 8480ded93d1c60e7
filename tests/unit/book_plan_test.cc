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

}  // namespace
}  // namespace zenta
