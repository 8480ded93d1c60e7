#include "index/area_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "base/compare_natural.h"
#include "base/text.h"

namespace zenta {

bool group_orders_before(const AreaRecord& a, const AreaRecord& b) {
  return compare_nocase(a.group, b.group) < 0;
}

bool name_orders_before(const AreaRecord& a, const AreaRecord& b) {
  return compare_nocase(a.name, b.name) < 0;
}

namespace {

using Records = std::vector<AreaRecord>;
using Compare = int (*)(std::string_view, std::string_view);

/// The end of the group run that begins at `start`: the records whose group equals the run's
/// first group, letter case of a-z aside.
std::size_t group_run_end(const Records& areas, std::size_t start) {
  std::size_t end = start + 1;
  while (end < areas.size() && compare_nocase(areas[start].group, areas[end].group) == 0) ++end;
  return end;
}

/// Sorts by group, then each group by name, both with `compare` and both stable, so records
/// that compare equal keep the file list's order.
void sort_by_names(Records& areas, Compare compare) {
  std::stable_sort(areas.begin(), areas.end(), [compare](const AreaRecord& a, const AreaRecord& b) {
    return compare(a.group, b.group) < 0;
  });
  for (std::size_t start = 0; start < areas.size();) {
    const std::size_t end = group_run_end(areas, start);
    std::stable_sort(areas.begin() + static_cast<std::ptrdiff_t>(start),
                     areas.begin() + static_cast<std::ptrdiff_t>(end),
                     [compare](const AreaRecord& a, const AreaRecord& b) {
                       return compare(a.name, b.name) < 0;
                     });
    start = end;
  }
}

constexpr std::size_t kLast = std::numeric_limits<std::size_t>::max();

/// A record's place: its group's rank, then its own rank in the group.
struct Rank {
  std::size_t group;
  std::size_t area;
};

/// Sorts by the ranks, stable, so records of equal rank keep the file list's order.
void sort_by_ranks(Records& areas, const std::vector<Rank>& ranks) {
  std::vector<std::size_t> order(areas.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&ranks](std::size_t a, std::size_t b) {
    if (ranks[a].group != ranks[b].group) return ranks[a].group < ranks[b].group;
    return ranks[a].area < ranks[b].area;
  });
  Records sorted;
  sorted.reserve(areas.size());
  for (std::size_t i : order) sorted.push_back(std::move(areas[i]));
  areas = std::move(sorted);
}

bool is_undefined_group(const std::string& group) {
  return compare_nocase(group, kUndefinedGroup) == 0;
}

/// Groups as the GROUPS section first names them, each group's areas as it lists them;
/// "_group undefined" last, its areas in the file list's order.
void sort_as_configured(Records& areas, const Configuration& config) {
  std::unordered_map<std::string, std::size_t> groupRank;
  for (const std::string& group : config.groupNames)
    groupRank.emplace(folded_case(group), groupRank.size());
  // An area takes its group from its first definition, so that one gives its place.
  std::unordered_map<std::string_view, std::size_t> areaRank;
  for (std::size_t i = 0; i < config.definitions.size(); ++i)
    areaRank.emplace(config.definitions[i].name, i);

  std::vector<Rank> ranks;
  ranks.reserve(areas.size());
  for (const AreaRecord& area : areas) {
    if (is_undefined_group(area.group)) {
      ranks.push_back({kLast, 0});
      continue;
    }
    // Every group of a definition is named in the section; were one not, it would follow
    // those that are, still as one group.
    const std::size_t group =
        groupRank.emplace(folded_case(area.group), groupRank.size()).first->second;
    const auto place = areaRank.find(area.name);
    ranks.push_back({group, place == areaRank.end() ? 0 : place->second});
  }
  sort_by_ranks(areas, ranks);
}

/// Groups in the order of their first area in the file list, "_group undefined" last; the
/// areas of each group in the file list's order.
void sort_as_listed(Records& areas) {
  std::unordered_map<std::string, std::size_t> groupRank;
  std::vector<Rank> ranks;
  ranks.reserve(areas.size());
  for (const AreaRecord& area : areas) {
    if (is_undefined_group(area.group)) {
      ranks.push_back({kLast, 0});
      continue;
    }
    const auto group = groupRank.emplace(folded_case(area.group), groupRank.size()).first;
    ranks.push_back({group->second, 0});
  }
  sort_by_ranks(areas, ranks);
}

void store_group_counts(Records& areas) {
  for (std::size_t start = 0; start < areas.size();) {
    const std::size_t end = group_run_end(areas, start);
    areas[start].groupAreaCount = static_cast<std::uint32_t>(end - start);
    start = end;
  }
}

}  // namespace

void put_in_book_order(Records& areas, const Configuration& config) {
  switch (config.order) {
    case AreaOrder::Name:
      sort_by_names(areas, compare_nocase);
      break;
    case AreaOrder::Natural:
      sort_by_names(areas, compare_natural);
      break;
    case AreaOrder::Config:
      sort_as_configured(areas, config);
      break;
    case AreaOrder::List:
      sort_as_listed(areas);
      break;
  }
  store_group_counts(areas);
}

}  // namespace zenta
