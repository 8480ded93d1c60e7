#include "base/fatal.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/console.h"
#include "base/output_file.h"

namespace zenta {

void fatal_exit(int code, const char* format, ...) {
  // An output file may still be writing a buffer in the background; if that write failed,
  // it failed before this error came about and is the one to report.
  const int errnoOnEntry = errno;
  if (code != 131 && !settle_background_writes()) fail_write();
  errno = errnoOnEntry;
  // The error number is read before anything is printed: printing may change it.
  const int savedErrno = errno;
  std::FILE* err = console().err;
  std::fprintf(err, "\n error %d: ", code);
  std::va_list args;
  va_start(args, format);
  std::vfprintf(err, format, args);
  va_end(args);
  if (code >= 100 && savedErrno != 0) std::fprintf(err, "\n %s\n", std::strerror(savedErrno));
  std::fflush(err);
  throw RunEnded{code};
}

}  // namespace zenta
