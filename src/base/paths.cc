#include "base/paths.h"

#include <filesystem>
#include <vector>

#include "base/fatal.h"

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
  if (dot == std::string::npos || dot < last_component_start(path)) return path;
  return path.substr(0, dot);
}

void register_input(const std::string& inputPath) {
  inputs().push_back(inputPath);
}

void clear_inputs() {
  inputs().clear();
}

const std::string* input_replaced_by(const std::string& outputPath) {
  std::error_code error;
  if (!std::filesystem::exists(outputPath, error)) return nullptr;
  for (const std::string& input : inputs()) {
    std::error_code ignored;
    if (std::filesystem::equivalent(outputPath, input, ignored)) return &input;
  }
  return nullptr;
}

void guard_against_input(const std::string& outputPath) {
  if (input_replaced_by(outputPath) != nullptr)
    fatal_exit(30, "%s would replace an input file", outputPath.c_str());
}

}  // namespace zenta
