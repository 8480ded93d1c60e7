#pragma once

#include <cstdio>

#include "base/printf_like.h"

namespace zenta {

/// Where progress lines and error reports go. Defaults to stdout and stderr; tests and
/// fuzz targets that run the phases in-process point them elsewhere.
struct Console {
  std::FILE* out = stdout;
  std::FILE* err = stderr;
  bool lineOpen = false;  // the last progress line did not end with a line feed
};

/// The console of this process.
Console& console();

/// Writes one progress line to the console's output and flushes it at once.
void progress(const char* format, ...) ZENTA_PRINTF_LIKE(1, 2);

/// Ends the last progress line with a line feed when it has none, so that what comes next
/// on the terminal starts a line of its own.
void end_progress_line();

}  // namespace zenta
