#include "index/area_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenta {
namespace {

AreaRecord record(const std::string& name, const std::string& group, std::int64_t offset) {
  AreaRecord r;
  r.name = name;
  r.group = group;
  r.headerOffset = offset;
  return r;
}

std::vector<std::int64_t> offsets_of(const std::vector<AreaRecord>& areas) {
  std::vector<std::int64_t> offsets;
  for (const AreaRecord& area : areas) offsets.push_back(area.headerOffset);
  return offsets;
}

std::vector<std::uint32_t> counts_of(const std::vector<AreaRecord>& areas) {
  std::vector<std::uint32_t> counts;
  for (const AreaRecord& area : areas) counts.push_back(area.groupAreaCount);
  return counts;
}

// What the scan makes of these areas: each takes the group of its first definition.
Configuration config_order() {
  Configuration config;
  config.order = AreaOrder::Config;
  // Games is named first without areas of its own; GAMES brings its areas later.
  config.groupNames = {"Games", "Tools", "GAMES", "_group undefined"};
  config.definitions = {
      {"Zip", "Tools"},   {"Arj", "Tools"},
      {"Chess", "GAMES"}, {"Zip", "GAMES"},  // a second definition: the first one decides
      {"Go", "GAMES"},    {"Misc", "_group undefined"},
  };
  return config;
}

TEST(ConfigOrder, GroupsAtTheirFirstNamingAreasAsListedUndefinedLastInListOrder) {
  std::vector<AreaRecord> areas = {
      record("Misc", "_group undefined", 10),
      record("Arj", "Tools", 20),
      record("Go", "GAMES", 30),
      record("Loose", "_group undefined", 40),
      record("Zip", "Tools", 50),
      record("Chess", "GAMES", 60),
      record("Go", "GAMES", 70),
  };
  put_in_book_order(areas, config_order());
  // GAMES (named first as Games): Chess, Go, Go; Tools: Zip, Arj; then Misc and Loose.
  EXPECT_EQ(offsets_of(areas), (std::vector<std::int64_t>{60, 30, 70, 50, 20, 10, 40}));
  EXPECT_EQ(counts_of(areas), (std::vector<std::uint32_t>{3, 0, 0, 2, 0, 2, 0}));
}

TEST(ListOrder, GroupsAtTheirFirstAreaOneGroupForAllSpellingsUndefinedLast) {
  Configuration config;
  config.order = AreaOrder::List;
  std::vector<AreaRecord> areas = {
      record("b", "_group undefined", 10),
      record("z", "Tools", 20),
      record("c", "games", 30),
      record("a", "Tools", 40),
      record("d", "GAMES", 50),
  };
  put_in_book_order(areas, config);
  EXPECT_EQ(offsets_of(areas), (std::vector<std::int64_t>{20, 40, 30, 50, 10}));
  EXPECT_EQ(counts_of(areas), (std::vector<std::uint32_t>{2, 0, 2, 0, 1}));
}

}  // namespace
}  // namespace zenta
