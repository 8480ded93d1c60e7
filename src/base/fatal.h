#pragma once

#include "base/printf_like.h"

namespace zenta {

/// Thrown by fatal_exit after the report has been written: it unwinds the run so that every
/// output file is flushed and closed by its owner, and carries the exit code to the caller
/// of run_zenta (main turns it into the process's exit code).
struct RunEnded {
  int exitCode;
};

/// Reports an error and ends the run. Writes "\n error <code>: " and the formatted message to
/// the console's error stream; for codes of 100 and above it adds "\n " + strerror(errno) +
/// "\n" when errno was set on entry. Then throws RunEnded with the code.
[[noreturn]] void fatal_exit(int code, const char* format, ...)
    ZENTA_PRINTF_LIKE(2, 3);

}  // namespace zenta
