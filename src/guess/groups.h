#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zenta {

/// One group of the guessed GROUPS section.
struct GuessedGroup {
  std::string name;
  std::vector<std::string> areas;
};

/// The common part by which an area name may be grouped: for a path without blanks, the
/// folder it lies in (a top folder is its own part); else its first word. Empty when the
/// name has neither.
std::string group_key(std::string_view name);

/// Groups the area names, given in list order: each run of two or more names with the
/// same common part is a group named after it, which later names with that part join too;
/// a lone folder joins the group of the folder above it; the other names share one group
/// at the end. Without any run, all areas are one group. Each name is listed once.
std::vector<GuessedGroup> group_areas(const std::vector<std::string>& names);

}  // namespace zenta
