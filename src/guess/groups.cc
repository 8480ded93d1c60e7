#include "guess/groups.h"

#include <unordered_map>
#include <unordered_set>

namespace zenta {

namespace {
constexpr const char* kOtherAreas = "Other areas";
constexpr const char* kAllAreas = "All areas";

bool is_separator(char c) {
  return c == '\\' || c == '/';
}
/// True when `key` names a folder inside the folder `folder`.
bool below(const std::string& key, const std::string& folder) {
  return key.size() > folder.size() && key.compare(0, folder.size(), folder) == 0 &&
         is_separator(key[folder.size()]);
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
  std::vector<GuessedGroup> groups;
  std::unordered_map<std::string, std::size_t> groupOfKey;
  GuessedGroup others{kOtherAreas, {}};
  std::size_t i = 0;
  while (i < unique.size()) {
    const std::string key = group_key(unique[i]);
    std::size_t end = i + 1;
    while (end < unique.size() && !key.empty() && group_key(unique[end]) == key) ++end;
    const auto known = groupOfKey.find(key);
    if (known != groupOfKey.end()) {
      // A later run, or a single name, with the start of an earlier run joins its group.
      std::vector<std::string>& areas = groups[known->second].areas;
      areas.insert(areas.end(), unique.begin() + static_cast<std::ptrdiff_t>(i),
                   unique.begin() + static_cast<std::ptrdiff_t>(end));
    } else if (end - i >= 2 && !key.empty()) {
      groupOfKey.emplace(key, groups.size());
      groups.push_back({key,
                        {unique.begin() + static_cast<std::ptrdiff_t>(i),
                         unique.begin() + static_cast<std::ptrdiff_t>(end)}});
    } else if (!groups.empty() && below(key, groups.back().name)) {
      // A lone deeper folder stays with the folder above it.
      groups.back().areas.push_back(unique[i]);
    } else {
      others.areas.push_back(unique[i]);
    }
    i = end;
  }
  if (groups.empty()) {
    others.name = kAllAreas;
    groups.push_back(std::move(others));
  } else if (!others.areas.empty()) {
    groups.push_back(std::move(others));
  }
  return groups;
}

}  // namespace zenta
