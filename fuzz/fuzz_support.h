#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// Sets a file's modification time to a fixed moment, so that two runs on the same inputs
/// date their books alike.
void set_fixed_time(const std::string& path);

/// Every file and folder under a directory by relative path: a folder holds nothing, a
/// file its bytes. Symbolic links are not followed.
using Tree = std::map<std::string, std::optional<std::string>>;

/// Reads the tree under `root` ("" for the working directory's own tree).
Tree read_tree(const std::string& root);

/// Writes a tree read with read_tree under `root` (created when missing).
void write_tree(const std::string& root, const Tree& tree);

/// What one in-process run gave: its exit code and what it wrote to standard output.
struct RunOutcome {
  int exitCode = 0;
  std::string out;
};

/// Runs the tool with `args` and ZENTA_THREADS set to `threads`, standard output captured
/// and standard error silenced.
RunOutcome run_captured(const std::vector<std::string>& args, const char* threads);

/// A fuzz input of the whole-run targets: `flagBytes` bytes of options, then a
/// configuration and a file list cut at the first pair of NUL bytes (no pair: the rest is
/// the file list and the configuration is `fallback`).
struct RunInput {
  std::vector<std::uint8_t> flags;
  std::string_view configuration;
  std::string_view fileList;
};

/// Splits `data` as RunInput describes; nothing when it is shorter than the flags.
std::optional<RunInput> split_run_input(const std::uint8_t* data, std::size_t size,
                                        std::size_t flagBytes, std::string_view fallback);

/// A configuration for inputs that hold none: two groups, a header of "====" and the name
/// on the line after it.
extern const std::string_view kDefaultConfiguration;

/// Aborts with a message when `condition` is false: a broken invariant is a finding.
void check(bool condition, const char* what);

}  // namespace zenta_fuzz
