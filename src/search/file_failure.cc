/*
 * Carries a file failure as an exception together with its errno, which is put back before the run
 * ends through fatal_exit.
 */
#include "search/file_failure.h"

#include <cerrno>

#include "base/fatal.h"

namespace zenta::search {

void fail_file(int code, std::string text) {
  throw FileFailure{code, std::move(text), errno};
}

void report_failure(const FileFailure& failure) {
  errno = failure.error;
  if (failure.code == 131 && failure.error == 0) {
    fatal_exit(131, "%s", "error writing file, disk full");
  }
  fatal_exit(failure.code, "%s", failure.text.c_str());
}

}  // namespace zenta::search
