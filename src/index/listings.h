#pragma once

#include <string>
#include <vector>

#include "index/area_table.h"

namespace zenta {

/// Order of two records by group, then of two records by name (compare_nocase).
bool group_orders_before(const AreaRecord& a, const AreaRecord& b);
bool name_orders_before(const AreaRecord& a, const AreaRecord& b);

/// Writes the area listing (file order), sorts the table by group, writes the group listing
/// (each group sorted by name) and stores each group's area count in its first record.
void write_listings(ScanResult& scan);

}  // namespace zenta
