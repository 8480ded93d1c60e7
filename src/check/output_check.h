#pragma once

#include <string>
#include <vector>

#include "check/report.h"

namespace zenta {

/// Warns of every output in `outputs` that is one of the run's inputs: writing it would end
/// the run with error 30. `inFolder`: the outputs already go into the folder of /o.
void check_outputs(Report& report, const std::vector<std::string>& outputs, bool inFolder);

/// Warns when the output folder (/o) is not there and cannot be made because its parent is
/// missing: the run would end with error 141.
void check_output_folder(Report& report, const std::string& folder);

}  // namespace zenta
