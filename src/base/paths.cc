/*
 * Names are split as plain text, while the check that an output would not overwrite an input asks
 * the file system. Inputs gather in one process-wide list through register_input.
 * input_replaced_by compares an output with them in order, and guard_against_input ends the run on
 * a match, so inputs must be registered before the check.
 */
#include "base/paths.h"

#include <filesystem>
#include <vector>

#include "base/fatal.h"
#include "base/file_system.h"

namespace zenta {

namespace {
std::vector<std::string>& inputs() {
  static std::vector<std::string> paths;
  return paths;
}
}  // namespace

std::size_t last_component_start(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\:");
  return separator == std::string::npos ? 0 : separator + 1;
}

std::string cut_extension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  // The dot must stand in the last component: "a.b/c" stays whole, while "a.b/c.txt" becomes
  // "a.b/c".
  if (dot == std::string::npos || dot < last_component_start(path)) return path;
  return path.substr(0, dot);
}

std::string output_stem(const std::string& fileListPath) {
  // A backslash, else a colon, ends the folder part; where the slash separates folders too,
  // the last of the three does.
  std::size_t start = fileListPath.rfind('\\');
  if (start == std::string::npos) start = fileListPath.rfind(':');
  // Where the backslash does not separate folders, this step is skipped and "src/a.lst" gives
  // "src/a".
  if (separates_folders('\\')) start = fileListPath.find_last_of("\\/:");
  const std::string name =
      start == std::string::npos ? fileListPath : fileListPath.substr(start + 1);
  return cut_extension(name);
}

void register_input(const std::string& inputPath) {
  inputs().push_back(inputPath);
}

const std::vector<std::string>& registered_inputs() {
  return inputs();
}

void clear_inputs() {
  inputs().clear();
}

const std::string* input_replaced_by(const std::string& outputPath) {
  std::error_code error;
  const std::filesystem::path output = fs_path(outputPath);
  if (!std::filesystem::exists(output, error)) return nullptr;
  for (const std::string& input : inputs()) {
    std::error_code ignored;
    // An input that cannot be looked up counts as no match, and the search goes on.
    if (std::filesystem::equivalent(output, fs_path(input), ignored)) return &input;
  }
  return nullptr;
}

void guard_against_input(const std::string& outputPath) {
  if (input_replaced_by(outputPath) != nullptr)
    fatal_exit(30, "%s would replace an input file", outputPath.c_str());
}

}  // namespace zenta
