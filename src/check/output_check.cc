/*
 * Warns ahead of the run about outputs that could not be written: a file that would replace an
 * input, or a folder whose parent is missing. Both checks only look and report; they create
 * nothing.
 */
#include "check/output_check.h"

#include <filesystem>

#include "base/file_system.h"
#include "base/paths.h"

namespace zenta {

void check_outputs(Report& report, const std::vector<std::string>& outputs, bool inFolder) {
  for (const std::string& output : outputs) {
    const std::string* input = input_replaced_by(output);
    if (input == nullptr) continue;
    report.warning({*input, 0},
                   "the output " + output +
                       " is this input file: the run would end with error 30 before writing it" +
                       (inFolder ? "" : " (/o DIR writes the outputs into another folder)"));
  }
}

void check_output_folder(Report& report, const std::string& folder) {
  std::error_code error;
  if (std::filesystem::exists(fs_path(folder), error)) return;
  // Without this, "out/" would give "out" itself as its parent; a lone "/" is kept.
  std::string path = folder;
  while (path.size() > 1 && separates_folders(path.back())) path.pop_back();
  std::filesystem::path parent = fs_path(path).parent_path();
  // A plain name such as "out" has an empty parent path, which means the current folder.
  if (parent.empty()) parent = ".";
  if (std::filesystem::is_directory(parent, error)) return;
  report.warning({folder, 0}, "the folder " + folder +
                                  " cannot be made, for its parent folder is missing: the run "
                                  "would end with error 141");
}

}  // namespace zenta
