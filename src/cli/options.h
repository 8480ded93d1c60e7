#pragma once

#include <string>
#include <vector>

#include "config/book_options.h"

namespace zenta {

/// What the command line sets: the book's options and what the run itself needs.
struct RunOptions : BookOptions {
  std::string fileListName;
  bool listsOnly = false;
  std::string configPath = "zenta.cfg";
};

/// Writes the usage text to the console's output.
void show_usage();

/// Reads the arguments after the program name into RunOptions (without the system name's
/// derivation). "/c" without a following argument ends the run with error 4.
RunOptions parse_arguments(const std::vector<std::string>& args, bool* systemNameGiven,
                           std::string* givenSystemName);

/// Writes the echo lines of /a, /nu and /d, in that order.
void echo_options(const RunOptions& options);

/// The system name derived from the file list's name as typed: the text after the last '\'
/// (else after the last ':'), cut before its last '.' when that '.' stands after every '/'.
std::string derive_system_name(const std::string& fileListName);

}  // namespace zenta
