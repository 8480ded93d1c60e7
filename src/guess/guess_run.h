#pragma once

#include <cstdio>
#include <string>

#include "guess/sample.h"

namespace zenta {

/// The /guess run: reads a sample of the file list (no configuration), works out its
/// layout, scans the whole list with it for the areas, and writes the configuration to
/// standard output. Progress goes to the console's output, which the caller points at
/// standard error. Error 70 when no area structure is found.
void run_guess(const std::string& fileListName, std::FILE* configOut = stdout,
               const SampleLimits& limits = SampleLimits{});

}  // namespace zenta
