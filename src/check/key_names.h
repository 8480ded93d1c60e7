#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zenta {

/// The names of the configuration's keys ("GROUPS", "HEADER", ...), in the reader's order,
/// together with those of the newer keys (TABSIZE, CHARSET, ORDER).
const std::vector<std::string>& key_names();

/// True for the keys whose value is a number.
bool is_number_key(std::string_view name);

/// The fewest letters to insert, delete, change or swap with a neighbour to turn `a` into
/// `b` (optimal string alignment distance).
std::size_t letter_distance(std::string_view a, std::string_view b);

/// The key names within two letters of `name` (already in upper case), nearest first,
/// in the reader's order among equals; `name` itself is never among them.
std::vector<std::string> keys_near(std::string_view name);

}  // namespace zenta
