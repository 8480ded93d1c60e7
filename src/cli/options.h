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
  bool html = false;   // /html: the book as web pages instead of the IPF document
  bool check = false;  // /check: a report on what is read; no file is written
  bool guess = false;  // /guess: a configuration worked out from the list; no file is written
  bool outputFolderGiven = false;
  std::string outputFolder;  // /o: where every output goes, as typed
};

/// Writes the usage text to the console's output.
void show_usage();

/// Reads the arguments after the program name into RunOptions (without the system name's
/// derivation). "/c" or "/o" without a following argument ends the run with error 4 or 5,
/// two options that exclude each other with error 6.
RunOptions parse_arguments(const std::vector<std::string>& args, bool* systemNameGiven,
                           std::string* givenSystemName);

/// Writes the echo lines of /a, /nu, /d, /html, /check and /o, in that order.
void echo_options(const RunOptions& options);

/// The system name derived from the file list's name as typed: the text after the last '\'
/// (else after the last ':'), cut before its last '.' when that '.' stands after every '/'.
std::string derive_system_name(const std::string& fileListName);

}  // namespace zenta
