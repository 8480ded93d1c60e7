#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zenta_fuzz {

/// Points the tool's console at /dev/null (once per process).
void silence_console();

/// A scratch directory made once per process with mkdtemp and removed at exit.
const std::string& scratch_directory();

/// Removes everything inside the scratch directory.
void clear_scratch_directory();

/// Enters a directory for the lifetime of the object, then goes back to the previous one.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path);
  ~WorkingDirectory();
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  int previous_;
};

/// Writes `bytes` to `path` (created or truncated); aborts when that fails.
void write_file(const std::string& path, std::string_view bytes);

/// Aborts with a message when `condition` is false: a broken invariant is a finding.
void check(bool condition, const char* what);

}  // namespace zenta_fuzz
