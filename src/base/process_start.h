#pragma once

#include <string>
#include <vector>

namespace zenta {

/// The arguments after the program's name as UTF-8 text (on Windows read again from the
/// wide command line, as main's own are in the ANSI code page), with the console set to
/// take UTF-8.
std::vector<std::string> start_process(int argc, char** argv);

}  // namespace zenta
