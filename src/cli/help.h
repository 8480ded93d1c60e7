#pragma once

#include <string>
#include <vector>

namespace zenta {

/// What a sole argument asks for instead of a run.
enum class InfoRequest { None, Help, Version };

/// Help for "--help", "-h" or "/?", the version for "--version", each only as the sole
/// argument; anything else is a run (the first argument is the file list).
InfoRequest info_request(const std::vector<std::string>& args);

/// Writes the full help text to the console's output.
void show_help();

/// Writes "zenta 1.0" and a line feed to the console's output.
void show_version();

}  // namespace zenta
