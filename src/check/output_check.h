#pragma once

#include <string>
#include <vector>

#include "check/report.h"

namespace zenta {

/// Warns of every output in `outputs` that is one of the run's inputs: writing it would end
/// the run with error 30.
void check_outputs(Report& report, const std::vector<std::string>& outputs);

}  // namespace zenta
