#pragma once

#include <optional>
#include <string>

namespace zenta {

/// Where the run's output files go: each where its name puts it, or, with an output folder
/// (/o), every one of them in that folder under the last component of its name.
class OutputPlace {
 public:
  OutputPlace() = default;
  explicit OutputPlace(std::string folder) : folder_(std::move(folder)) {}

  /// The path under which the output named `name` is written.
  std::string path_for(const std::string& name) const;

  /// Ends the run with error 32 when the output folder exists and is not a folder.
  void check_folder() const;

  /// Makes the output folder unless it is there already; its parent must exist. A failure
  /// ends the run with error 141 and the system's reason.
  void create_folder() const;

 private:
  std::optional<std::string> folder_;
};

}  // namespace zenta
