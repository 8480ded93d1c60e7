#pragma once

#include <string>

#include "cli/options.h"

namespace zenta {

/// The run of /check: reads the configuration and the file list as the same run without
/// /check would, writes no file, and reports its findings and a summary line on the
/// console's output, while the echo and progress lines go to its error stream. Returns 1
/// when there is a warning, else 0; a fatal error still ends the run with its own code.
int run_check(RunOptions options, const std::string& systemName);

}  // namespace zenta
