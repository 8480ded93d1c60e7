#pragma once

#include <optional>
#include <string_view>

namespace zenta {

/// The order of the groups and of the areas in each group (the ORDER key).
enum class AreaOrder {
  Name,     // by name, letter case of a-z aside (what a configuration without ORDER gets)
  Natural,  // by name, numbers in names by value
  Config,   // as the GROUPS section lists them
  List,     // as the file list has them
};

/// The order that an ORDER value names ("name", "natural", "config" or "list", exactly);
/// nothing for any other text.
std::optional<AreaOrder> area_order_named(std::string_view value);

}  // namespace zenta
