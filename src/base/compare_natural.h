#pragma once

#include <string_view>

namespace zenta {

/// Order of two names in which numbers count by value: where both names have a run of ASCII
/// digits at the same place, the runs compare as numbers of any length (fewer digits once
/// leading zeros are dropped is smaller, then digit by digit); every other byte compares as
/// compare_nocase does. Names that are equal to the end this way (7 and 007) are ordered by
/// compare_nocase of the whole names, so the result is 0 exactly where compare_nocase gives 0.
int compare_natural(std::string_view a, std::string_view b);

}  // namespace zenta
