#include "guess/groups.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace zenta {

namespace {
constexpr const char* kOtherAreas = "Other areas";
constexpr const char* kAllAreas = "All areas";

bool is_separator(char c) {
  return c == '\\' || c == '/';
}
}  // namespace

std::string group_key(std::string_view name) {
  const bool path = name.find(' ') == std::string_view::npos &&
                    name.find_first_of("\\/") != std::string_view::npos;
  if (path) {
    std::size_t last = name.size();
    while (last > 0 && !is_separator(name[last - 1])) --last;
    // "\games" is a top folder: the areas below it join it.
    std::string_view folder = name.substr(0, last > 0 ? last - 1 : 0);
    if (folder.find_first_not_of("\\/") == std::string_view::npos) folder = name;
    return std::string(folder);
  }
  const std::size_t end = name.find(' ');
  std::string_view word = name.substr(0, end);
  while (!word.empty() && (word.back() == ':' || word.back() == ',' || word.back() == '-'))
    word.remove_suffix(1);
  return std::string(word);
}

std::vector<GuessedGroup> group_areas(const std::vector<std::string>& names) {
  std::vector<std::string> unique;
  std::unordered_set<std::string> seen;
  for (const std::string& name : names) {
    if (seen.insert(name).second) unique.push_back(name);
  }
  // A common part that two names or more share, counting a folder that is an area itself
  // among the areas below it, makes a group.
  std::unordered_map<std::string, int> sharing;
  for (const std::string& name : unique) {
    const std::string key = group_key(name);
    if (!key.empty()) ++sharing[key];
    if (key != name && sharing.count(name) == 0) sharing.emplace(name, 0);
  }
  for (const std::string& name : unique) {
    const std::string key = group_key(name);
    if (key != name && sharing.count(name) != 0 && sharing[name] > 0) ++sharing[name];
  }
  auto group_of = [&](const std::string& name) -> std::string {
    const auto own = sharing.find(name);
    if (own != sharing.end() && own->second >= 2) return name;  // a folder with areas below
    std::string key = group_key(name);
    // The nearest folder above that makes a group.
    while (!key.empty()) {
      const auto found = sharing.find(key);
      if (found != sharing.end() && found->second >= 2) return key;
      const std::size_t cut = key.find_last_of("\\/");
      if (cut == std::string::npos || cut == 0) break;
      key.resize(cut);
    }
    return {};
  };
  std::vector<GuessedGroup> groups;
  std::unordered_map<std::string, std::size_t> groupIndex;
  GuessedGroup others{kOtherAreas, {}};
  for (const std::string& name : unique) {
    const std::string group = group_of(name);
    if (group.empty()) {
      others.areas.push_back(name);
      continue;
    }
    const auto [at, added] = groupIndex.emplace(group, groups.size());
    if (added) groups.push_back({group, {}});
    groups[at->second].areas.push_back(name);
  }
  // A group left with one area is none: that area joins the others, in list order.
  std::vector<GuessedGroup> kept;
  for (GuessedGroup& group : groups) {
    if (group.areas.size() >= 2) {
      kept.push_back(std::move(group));
    } else {
      others.areas.push_back(group.areas[0]);
    }
  }
  if (!others.areas.empty()) {
    std::unordered_map<std::string, std::size_t> order;
    for (std::size_t k = 0; k < unique.size(); ++k) order.emplace(unique[k], k);
    std::stable_sort(
        others.areas.begin(), others.areas.end(),
        [&](const std::string& a, const std::string& b) { return order[a] < order[b]; });
  }
  if (kept.empty()) {
    others.name = kAllAreas;
    kept.push_back(std::move(others));
  } else if (!others.areas.empty()) {
    kept.push_back(std::move(others));
  }
  return kept;
}

}  // namespace zenta
