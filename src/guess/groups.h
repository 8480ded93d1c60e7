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

/// Groups the area names, given in list order. A common part that two names or more have
/// (a folder that is an area itself counts among the areas below it) is a group, named
/// after it; a name joins the group of its own folder, else of its common part, else of the
/// nearest folder above that is a group. Groups keep the order of their first areas; the
/// other names, and those of groups left with one area, share one group at the end.
/// Without any group, all areas are one group. Each name is listed once.
std::vector<GuessedGroup> group_areas(const std::vector<std::string>& names);

}  // namespace zenta
