#pragma once

#include <vector>

#include "config/configuration.h"
#include "index/area_table.h"

namespace zenta {

/// Order of two records by group, then of two records by name (compare_nocase): the
/// configuration's default order.
bool group_orders_before(const AreaRecord& a, const AreaRecord& b);
bool name_orders_before(const AreaRecord& a, const AreaRecord& b);

/// Puts the area table, which comes in the file list's order, into the order of the book that
/// the configuration's ORDER asks for: each group's records together (group names that differ
/// only in the letter case of a-z are one group), the groups and the areas in each group in
/// that order, and stores each group's area count in its first record. Every writer walks the
/// table in this order.
void put_in_book_order(std::vector<AreaRecord>& areas, const Configuration& config);

}  // namespace zenta
