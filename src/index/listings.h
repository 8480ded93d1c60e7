#pragma once

#include <string>
#include <vector>

#include "base/output_place.h"
#include "config/configuration.h"
#include "index/area_order.h"
#include "index/area_table.h"

namespace zenta {

/// Writes the area listing (file order), puts the table into the book's order (ORDER of the
/// configuration; see put_in_book_order) and writes the group listing in that order. Both
/// listings go where `place` puts them.
void write_listings(ScanResult& scan, const Configuration& config = Configuration(),
                    const OutputPlace& place = OutputPlace());

}  // namespace zenta
