#pragma once

#include <string>

namespace zenta::search {

/// A failed file operation of the index, carried to the thread that reports it: the index
/// is partly written on a helper thread, which must not end the run itself.
struct FileFailure {
  int code;          // the run's exit code
  std::string text;  // the error line's text
  int error;         // errno at the failure
};

/// Throws a FileFailure with the current errno.
[[noreturn]] void fail_file(int code, std::string text);

/// Ends the run with the failure's code, text and system error text (fatal_exit).
[[noreturn]] void report_failure(const FileFailure& failure);

}  // namespace zenta::search
