#pragma once

#include <string>
#include <vector>

namespace zenta {

/// Runs the whole tool on the arguments after the program name and returns the exit code.
/// Console output goes to console(); any fatal error has been reported when it returns.
int run_zenta(const std::vector<std::string>& args);

}  // namespace zenta
