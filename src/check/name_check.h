#pragma once

#include "check/report.h"
#include "config/configuration.h"
#include "index/area_table.h"

namespace zenta {

/// The findings on the area names the scan took: names that look like file entries, that
/// are only a date or a number, that end in a box character, and areas with the name of the
/// area before them (a list printed in pages).
void check_area_names(Report& report, const ScanResult& scan);

}  // namespace zenta
